// The marks with which a view asks for parts of its template. Each goes before a `Handle` field:
//
//     BIND Handle<engine::Text> txtName;                             // the component of the object "txtName"
//     BIND Handle<CBBridgeButton> btnTake;                           // a new child view on the object "btnTake"
//     BIND_INACTIVE BIND_PATH("right/detail") Handle<GameObject> detail;
//
// They can be combined. Fields are bound in the order of declaration, before the view's `OnReady`.
#pragma once

#include "engine/object/marks.h"

/// Binds the first object of the field's name, depth first from the view's own, and shows it.
#define BIND MARK("bind")

/// Hides the object instead.
#define BIND_INACTIVE BIND MARK("bind_inactive")

/// Looks for another name than the field's.
#define BIND_NAMED(objectName) BIND MARK("bind_name=" objectName)

/// Follows a path of names from the view's object.
#define BIND_PATH(path) BIND MARK("bind_path=" path)

/// Binds the view's own object, and neither shows nor hides it.
#define BIND_SELF BIND MARK("bind_self")

/// Some templates of this view lack the object. Any other field that finds nothing fails the content check.
#define BIND_OPTIONAL BIND MARK("bind_optional")
