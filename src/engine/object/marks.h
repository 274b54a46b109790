// Marks on declarations, read by the reflection generator. The compiler sees nothing of them.
#pragma once

/// Attaches "name" or "name=argument" to a field, a method or a class (`class MARK("x") Foo`).
#ifdef VORDA_REFLECTING
#define MARK(text) __attribute__((annotate(text)))
#else
#define MARK(text)
#endif

/// A private field that templates fill and cloning copies. Public fields need no mark.
#define SERIALIZED MARK("serialized")

/// A public field that holds run-time state: templates and cloning leave it alone.
#define TRANSIENT MARK("transient")

/// A field or method that templates and scripts know by a name that C++ cannot give it, such as a keyword.
#define KNOWN_AS(name) MARK("known_as=" name)

/// A class, field or method that reflection skips.
#define UNREFLECTED MARK("unreflected")

/// A function that scripts cannot call, though a hot-fix may replace it.
#define NOT_FOR_SCRIPTS MARK("not_for_scripts")

/// A member of a class template that the classes derived from it show. On the template itself: its instances are
/// reflected too, where a field holds a handle to one.
#define REFLECTED MARK("reflected")
