"""Writes declarations out as the C++ tables of engine/object/reflection.h."""
import json


def text(value):
    return json.dumps(value, ensure_ascii=False)


def marks(declaration):
    return "{" + text(";".join(declaration.marks)) + "}"


def known_as(declaration):
    """The name that templates and scripts know the declaration by."""
    return next((mark.split("=", 1)[1] for mark in declaration.marks if mark.startswith("known_as=")), declaration.name)


def flags(owner, **present):
    return " | ".join(f"engine::{owner}::{name}" for name, is_set in present.items() if is_set) or "0"


def integer(value):
    return f"static_cast<std::int64_t>({value % 2**64}ull)" if abs(value) >= 2**31 else str(value)


class Writer:
    def __init__(self):
        self.lines = []

    def declare(self, pattern):
        """Adds a declaration, whose name stands as @ in the pattern, and returns that name."""
        name = f"generated{len(self.lines)}"
        self.lines.append(pattern.replace("@", name, 1))
        return name

    def array(self, row_type, rows):
        if not rows:
            return "{}"
        return self.declare(f"static const engine::{row_type} @[] = {{\n" + "".join(f"  {row},\n" for row in rows) + "};")

    def field(self, scope, field):
        member = f"::{scope.name}::{field.name}"
        type_ = f"std::remove_cv_t<decltype({member})>"
        if field.is_text:
            # Scripts read a text held in a character array as they read any other text.
            type_, member = "const char*", self.declare(f"static const char* const @ = {member};")
        # The macro would split the arguments of a template.
        offset_of = "__builtin_offsetof" if "<" in scope.name else "offsetof"
        place = f"0, &{member}" if field.is_static else f"{offset_of}(::{scope.name}, {field.name}), nullptr"
        is_serialized = "serialized" in field.marks or (
            field.is_public and not field.is_static and not field.is_const and "transient" not in field.marks)
        bits = flags("Field", kPublic=field.is_public, kConst=field.is_const, kSerialized=is_serialized)
        return f"{{{text(known_as(field))}, &kType<{type_}>, {place}, kTrivialSize<{type_}>, {bits}, {marks(field)}}}"

    def forwarder(self, result, parameters, call, has_self):
        """A function that makes a call for which there is no symbol to jump to."""
        declared = ["void* self"] * has_self + [f"Id<{type_}> a{i}" for i, type_ in enumerate(parameters)]
        arguments = ", ".join(f"static_cast<Id<{type_}>&&>(a{i})" for i, type_ in enumerate(parameters))
        name = self.declare(f"static Id<{result}> @({', '.join(declared)}) {{ return {call}({arguments}); }}")
        return f"reinterpret_cast<engine::Code>(&{name})"

    def method_rows(self, scope, method):
        # A symbol reaches any method, private or overloaded, without naming its type.
        entry = "&" + self.declare(f"void @() asm({text(method.symbol)});") if method.symbol else "nullptr"

        def row(calling, code, entry, is_shortened=False):
            bits = flags("Method", kPublic=method.is_public, kStatic=method.is_static, kShortened=is_shortened)
            return f"{{{text(known_as(method))}, {calling}, {code}, {entry}, {bits}, {marks(method)}}}"

        if not method.is_callable:
            yield row("nullptr", "nullptr", entry)
            return
        for count in range(len(method.parameters), method.required - 1, -1):
            parameters, is_whole = method.parameters[:count], count == len(method.parameters)
            if is_whole and method.symbol and not method.is_virtual:
                code = entry
            else:
                code = self.forwarder(method.result, parameters, callee(scope, method, is_whole), not method.is_static)
            yield row(calling(method.result, ["void*"] * (not method.is_static) + parameters), code,
                      entry if is_whole else "nullptr", not is_whole)

    def constructor_rows(self, scope, constructor):
        for count in range(len(constructor.parameters), max(constructor.required, 1) - 1, -1):
            parameters = constructor.parameters[:count]
            place = f"(void)::new (self) ::{scope.name}"
            code = self.forwarder("void", parameters, place, has_self=True)
            yield f'{{"new", {calling("void", ["void*"] + parameters)}, {code}, nullptr, engine::Method::kPublic, {{}}}}'

    def inherited_method(self, scope, name, pointer, is_public):
        owner = f"::{scope.name}"
        if not is_public:
            # A protected member is named through a class that derives from its owner and makes it public.
            owner = self.declare(f"struct @ : ::{scope.name} {{ using ::{scope.name}::{name}; }};")
        member = f"&{owner}::{name}"
        if pointer:
            member = f"static_cast<{pointer}>({member})"
        return f"InheritedMethod<::{scope.name}, {member}>({text(name)}, {'true' if is_public else 'false'})"

    def scope(self, scope):
        methods = [row for method in scope.methods for row in self.method_rows(scope, method)]
        methods += [row for constructor in scope.constructors for row in self.constructor_rows(scope, constructor)]
        own = {method.name for method in scope.methods}
        inherited = [method for method in dict.fromkeys(scope.inherited_methods) if method[0] not in own]
        overloaded = {name for name, _, is_overloaded, _ in inherited if is_overloaded}
        overloaded |= {name for name in {method[0] for method in inherited}
                       if len({method[1] for method in inherited if method[0] == name}) > 1}
        methods += [self.inherited_method(scope, name, pointer if name in overloaded else "", is_public)
                    for name, pointer, _, is_public in inherited]
        bases = [f"{{{text(base)}, &Upcast<::{scope.name}, ::{base}>}}" for base in dict.fromkeys(scope.bases)]
        fields = [self.field(scope, field) for field in scope.fields]
        # The compiler may spell the arguments of a template otherwise than libclang does.
        name = f"QualifiedName<::{scope.name}>()" if "<" in scope.name else text(scope.name)
        row = (f"{{{name}, {self.array('BaseClass', bases)}, {self.array('Field', fields)}, "
               f"{self.array('Method', methods)}, {marks(scope)}}}")
        return f"DescribeClassRow<::{scope.name}>({row})" if scope.is_class else row

    def enum(self, name, enumerators):
        rows = [f"{{{text(enumerator)}, {integer(value)}}}" for enumerator, value in enumerators]
        return f"{{{text(name)}, {self.array('Enumerator', rows)}}}"


def calling(result, parameters):
    return f"&CallingOf<{', '.join([result, *parameters])}>::kCalling"


def callee(scope, method, is_whole):
    """Names the method. Given all its arguments it is picked by its type, so no overload can be ambiguous."""
    name, const = f"::{scope.name}::{method.name}", "const" * method.is_const
    type_ = f"Id<{method.result}>({', '.join(method.parameters)}) {const}"
    if method.is_static:
        return f"static_cast<Id<{type_}>*>(&{name})" if is_whole else name
    self_ = f"static_cast<{const} ::{scope.name}*>(self)"
    return f"({self_}->*static_cast<Member<::{scope.name}, {type_}>>(&{name}))" if is_whole else f"{self_}->{method.name}"


def write(declarations, includes):
    writer = Writer()
    classes = writer.array("ClassRow", [writer.scope(scope) for scope in declarations.scopes.values()])
    enums = writer.array("Enum", [writer.enum(*entry) for entry in declarations.enums.items()])
    aliases = writer.array("Alias", [f"{{{text(name)}, {text(target)}}}"
                                     for name, target in declarations.aliases.items()])
    return "\n".join([
        "// Generated by buildtools/reflect/generate.py. Do not edit.",
        '#include "engine/object/detail/reflection_rows.h"',
        *(f'#include "{include}"' for include in includes),
        "namespace engine::detail::rows {",
        *writer.lines,
        f"static const ReflectionUnit unit({classes}, {enums}, {aliases});",
        "}\n"])
