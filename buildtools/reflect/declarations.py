"""Reads the classes, namespaces and enumerations of some headers with libclang."""
import dataclasses
import re

from clang import cindex
from clang.cindex import AccessSpecifier, AvailabilityKind, CursorKind, TypeKind

# The bindings lag behind the library, and raise on a kind that they do not know (a concept, say).
for kinds in (CursorKind, TypeKind):
    for kind_id in range(700):
        if kind_id >= len(kinds._kinds) or kinds._kinds[kind_id] is None:
            kinds(kind_id)

CLASS_KINDS = (CursorKind.CLASS_DECL, CursorKind.STRUCT_DECL)
REFERENCE_KINDS = (TypeKind.LVALUEREFERENCE, TypeKind.RVALUEREFERENCE)

# These hold a class without needing its definition.
INDIRECTIONS = ("engine::Handle<", "std::shared_ptr<", "std::weak_ptr<")

# Templates that are defined by specialisations alone: a use that nothing has instantiated shows no definition.
ALL_SPECIALISED = ("engine::Func<", "std::function<", "glm::vec<")

# Functions that stand directly in a top namespace belong to no helper class, so they are not listed.
TOP_NAMESPACES = ("engine", "vorda", "Game", "test")
SKIPPED_NAMESPACES = ("", "detail", "std", "fmt")

# A handle or shared pointer to an instance of a template, or a pointer to one, which a field of a template may hold.
HOLDS_INSTANCE = re.compile(r"(Handle<|shared_ptr<)[\w:]+<|[\w:]+<[^<>]+> \*")
HOLDERS = ("engine::Handle<", "std::shared_ptr<")

UNSPELLABLE = re.compile(r"\((anonymous|unnamed|lambda)|\bauto\b|type-parameter")


class ParseError(Exception):
    pass


@dataclasses.dataclass
class Field:
    name: str
    is_public: bool
    is_static: bool
    is_const: bool
    marks: list
    is_text: bool = False  # A constant array of characters, which scripts read as its text.


@dataclasses.dataclass
class Method:
    name: str
    result: str
    parameters: list
    required: int  # How many parameters have no default.
    symbol: str  # Of the body in a .cpp file; empty when there is none.
    is_public: bool = True
    is_static: bool = False
    is_virtual: bool = False
    is_const: bool = False
    is_callable: bool = True  # False when the signature needs a class that is only declared.
    marks: list = dataclasses.field(default_factory=list)


@dataclasses.dataclass
class Scope:
    """A class or a namespace."""
    name: str
    is_class: bool
    marks: list = dataclasses.field(default_factory=list)
    bases: list = dataclasses.field(default_factory=list)
    fields: list = dataclasses.field(default_factory=list)
    methods: list = dataclasses.field(default_factory=list)
    constructors: list = dataclasses.field(default_factory=list)
    # The REFLECTED ones of template bases: a name, the type of a pointer to it (which picks it among overloads) and
    # whether it is public.
    inherited_methods: list = dataclasses.field(default_factory=list)


@dataclasses.dataclass
class Declarations:
    scopes: dict = dataclasses.field(default_factory=dict)
    enums: dict = dataclasses.field(default_factory=dict)
    # An alias, in a class or a namespace, names a class or enumeration a second time: its qualified name, and the
    # type's.
    aliases: dict = dataclasses.field(default_factory=dict)


def marks_of(cursor):
    return [child.spelling for child in cursor.get_children() if child.kind == CursorKind.ANNOTATE_ATTR]


def spell(type_):
    return type_.get_canonical().spelling


def is_usable(type_):
    """Whether code can be generated for values of this type, with the definitions that are in sight."""
    type_ = type_.get_canonical()
    if UNSPELLABLE.search(type_.spelling):
        return False
    if type_.kind in REFERENCE_KINDS or type_.kind == TypeKind.POINTER:
        target = type_.get_pointee()
        return target.get_num_template_arguments() <= 0 or is_usable(target)
    if type_.kind == TypeKind.FUNCTIONPROTO:
        return all(map(is_usable, [type_.get_result(), *type_.argument_types()]))
    name = type_.spelling.removeprefix("const ")
    if type_.kind != TypeKind.RECORD or name.startswith(INDIRECTIONS):
        return True
    count = type_.get_num_template_arguments()
    if count <= 0:
        return type_.get_declaration().get_definition() is not None
    if not template_of(type_).get_definition() and not name.startswith(ALL_SPECIALISED):
        return False
    return all(is_usable(type_.get_template_argument_type(index)) for index in range(count))


def is_character_array(type_):
    return type_.kind == TypeKind.CONSTANTARRAY and type_.element_type.kind in (TypeKind.CHAR_S, TypeKind.CHAR_U)


def template_of(type_):
    declaration = type_.get_declaration()
    return cindex.conf.lib.clang_getSpecializedCursorTemplate(declaration) or declaration


def definition_of(instance):
    template = template_of(instance)
    return template.get_definition() or template


def arguments_of(instance, children, outer):
    """The template's parameters, each with the type that this instance gives it.

    A base of a template is spelled with that template's parameters, by their places; `outer` gives them."""
    def resolved(spelling):
        return re.sub(r"type-parameter-0-(\d+)", lambda place: list(outer.values())[int(place[1])], spelling)

    names = [child.spelling for child in children if child.kind == CursorKind.TEMPLATE_TYPE_PARAMETER]
    return {name: resolved(spell(instance.get_template_argument_type(index))) for index, name in enumerate(names)}


def member_pointer(method, instance, arguments):
    """The type of a pointer to this member of a template's instance, which picks it among overloads."""
    def instantiated(type_):
        return re.sub(r"\b\w+\b", lambda word: arguments.get(word[0], word[0]), type_.spelling)

    parameters = ", ".join(instantiated(parameter.type) for parameter in method.get_arguments())
    if method.is_static_method():
        return f"{instantiated(method.result_type)} (*)({parameters})"
    const = " const" * method.is_const_method()
    return f"{instantiated(method.result_type)} (::{spell(instance)}::*)({parameters}){const}"


def has_default(parameter):
    # An expression among the children may also belong to the type, as the 3 of std::array<int, 3> does.
    return any(child.kind.is_expression() and child.extent.end.offset == parameter.extent.end.offset and
               child.extent.start.offset > parameter.location.offset for child in parameter.get_children())


def read_method(cursor, marks):
    parameters = list(cursor.get_arguments())
    types = [cursor.result_type, *(parameter.type for parameter in parameters)]
    is_member = cursor.kind != CursorKind.FUNCTION_DECL
    is_in_header = cursor.get_definition() is not None or (is_member and cursor.is_default_method())
    is_pure = is_member and cursor.is_pure_virtual_method()
    return Method(
        name=cursor.spelling,
        result=spell(cursor.result_type),
        parameters=[spell(type_) for type_ in cursor.type.get_canonical().argument_types()],
        required=sum(not has_default(parameter) for parameter in parameters),
        symbol="" if is_in_header or is_pure else cursor.mangled_name,
        is_public=not is_member or cursor.access_specifier == AccessSpecifier.PUBLIC,
        is_static=not is_member or cursor.is_static_method(),
        is_virtual=is_member and cursor.is_virtual_method(),
        is_const=is_member and cursor.is_const_method(),
        is_callable=all(map(is_usable, types)),
        marks=marks)


def is_plain_function(cursor):
    # A method declared by a function type, as an override may be, has that type in its own spelling.
    type_ = cursor.type.get_canonical()
    return (not re.match(r"operator\b", cursor.spelling) and cursor.availability == AvailabilityKind.AVAILABLE and
            not type_.is_function_variadic() and type_.get_ref_qualifier() == cindex.RefQualifierKind.NONE)


class Reader:
    def __init__(self, headers):
        self.headers = {str(header) for header in headers}
        self.found = Declarations()
        # Instances of templates whose REFLECTED fields may hold further instances, but that nothing here completes.
        self.incomplete = []

    def read_namespace(self, cursor, name):
        scope = self.found.scopes.get(name) or Scope(name, is_class=False)
        for child in cursor.get_children():
            if child.location.file is None or child.location.file.name not in self.headers:
                continue
            if child.kind == CursorKind.NAMESPACE:
                if child.spelling not in SKIPPED_NAMESPACES:
                    self.read_namespace(child, f"{name}::{child.spelling}".removeprefix("::"))
            elif child.semantic_parent == child.lexical_parent or child.kind in CLASS_KINDS:
                self.read_member(child, scope)
        if name and name not in TOP_NAMESPACES and (scope.fields or scope.methods):
            self.found.scopes[name] = scope

    def read_member(self, cursor, scope):
        if cursor.kind in CLASS_KINDS:
            self.read_class(cursor)
        elif cursor.kind == CursorKind.ENUM_DECL:
            self.read_enum(cursor, scope)
        elif cursor.kind in (CursorKind.FIELD_DECL, CursorKind.VAR_DECL):
            self.read_field(cursor, scope)
        elif cursor.kind in (CursorKind.CXX_METHOD, CursorKind.FUNCTION_DECL) and is_plain_function(cursor):
            marks = marks_of(cursor)
            if "unreflected" not in marks and cursor == cursor.canonical:
                scope.methods.append(read_method(cursor, marks))
        elif cursor.kind == CursorKind.CONSTRUCTOR:
            self.read_constructor(cursor, scope)
        elif cursor.kind == CursorKind.CXX_BASE_SPECIFIER:
            self.read_base(cursor, scope)
        elif cursor.kind in (CursorKind.TYPE_ALIAS_DECL, CursorKind.TYPEDEF_DECL):
            self.read_alias(cursor, scope)

    def read_class(self, cursor):
        name, marks = spell(cursor.type), marks_of(cursor)
        if not cursor.is_definition() or "unreflected" in marks or "<" in name or UNSPELLABLE.search(name):
            return
        scope = self.found.scopes[name] = Scope(name, is_class=True, marks=marks)
        for child in cursor.get_children():
            self.read_member(child, scope)
        if cursor.is_abstract_record():
            scope.constructors.clear()

    def read_base(self, cursor, scope, outer=None):
        name = spell(cursor.type)
        if cursor.access_specifier != AccessSpecifier.PUBLIC or name.startswith(("std::", "testing::")):
            return
        if "<" not in name:
            if not UNSPELLABLE.search(name):
                scope.bases.append(name)
            return
        self.read_template(cursor.type.get_canonical(), scope, outer or {})
        # A class derived from an instance that has a class of its own is one of those too.
        instance = cursor.type.get_canonical()
        if not outer:
            self.read_instance(instance)
            if instance.spelling in self.found.scopes:
                scope.bases.append(instance.spelling)

    def read_template(self, instance, scope, outer):
        """A template has no row, so it stands for its own bases and lends its REFLECTED members."""
        children = list(definition_of(instance).get_children())
        arguments = arguments_of(instance, children, outer)
        # A using-declaration brings in the overloads of a base.
        methods = [child.spelling for child in children
                   if child.kind in (CursorKind.CXX_METHOD, CursorKind.USING_DECLARATION)]
        own = {child.spelling for child in children if child.kind == CursorKind.CXX_METHOD and
               "reflected" in marks_of(child)}
        used = {child.spelling for child in children if child.kind == CursorKind.USING_DECLARATION}
        for child in children:
            if child.kind == CursorKind.CXX_BASE_SPECIFIER:
                start = len(scope.inherited_methods)
                self.read_base(child, scope, arguments)
                # A REFLECTED method of this template hides the base's of its name, unless it brings that in.
                scope.inherited_methods[start:] = [method for method in scope.inherited_methods[start:]
                                                   if method[0] not in own or method[0] in used]
            elif child.kind == CursorKind.CXX_METHOD and "reflected" in marks_of(child):
                pointer = member_pointer(child, instance, arguments)
                is_overloaded = methods.count(child.spelling) > 1
                is_public = child.access_specifier == AccessSpecifier.PUBLIC
                scope.inherited_methods.append((child.spelling, pointer, is_overloaded, is_public))
            elif child.kind in (CursorKind.FIELD_DECL, CursorKind.VAR_DECL) and "reflected" in marks_of(child):
                is_public = child.access_specifier == AccessSpecifier.PUBLIC
                is_static = child.kind == CursorKind.VAR_DECL
                scope.fields.append(Field(child.spelling, is_public, is_static, False, marks_of(child)))
                if not is_static and HOLDS_INSTANCE.search(child.type.get_canonical().spelling):
                    self.read_instance_field(instance, child.spelling)

    def read_instance_field(self, instance, name):
        for field in instance.get_fields():
            if field.spelling == name:
                self.read_handle_target(field.type.get_canonical())

    def read_handle_target(self, type_, is_by_value=True):
        """An instance of a REFLECTED template becomes a class of its own when a field holds a handle to it, or holds
        it in a container, and so does one that a REFLECTED field of such an instance holds in the same way. A value
        held by the field itself or in a standard container does too, and so does the target of a shared pointer or
        of a pointer."""
        if type_.kind == TypeKind.POINTER or type_.spelling.startswith(HOLDERS):
            target = (type_.get_pointee() if type_.kind == TypeKind.POINTER
                      else type_.get_template_argument_type(0)).get_canonical()
            self.read_instance(target)
            return
        if is_by_value and type_.kind == TypeKind.RECORD and self.read_instance(type_):
            return
        is_by_value = is_by_value and type_.spelling.startswith("std::")
        for index in range(max(type_.get_num_template_arguments(), 0)):
            self.read_handle_target(type_.get_template_argument_type(index).get_canonical(), is_by_value)

    def read_instance(self, target):
        """Makes a class of an instance of a REFLECTED template that has none yet; whether it is one."""
        is_instance = "<" in target.spelling and target.spelling not in self.found.scopes
        if not (is_instance and is_usable(target) and "reflected" in marks_of(definition_of(target))):
            return False
        scope = self.found.scopes[target.spelling] = Scope(target.spelling, is_class=True)
        self.read_template(target, scope, {})
        self.read_instance_fields(target)
        return True

    def read_instance_fields(self, instance):
        """The instances that its REFLECTED fields hold. Only an instance that the headers complete shows the types of
        its fields, so one that nothing completes waits for a second reading, which completes it."""
        holding = {child.spelling for child in definition_of(instance).get_children()
                   if child.kind == CursorKind.FIELD_DECL and "reflected" in marks_of(child)
                   and HOLDS_INSTANCE.search(child.type.get_canonical().spelling)}
        if not holding:
            return
        fields = list(instance.get_fields())
        if not fields:
            self.incomplete.append(instance.spelling)
        for field in fields:
            if field.spelling in holding:
                self.read_handle_target(field.type.get_canonical())

    def read_alias(self, cursor, scope):
        target = cursor.underlying_typedef_type.get_canonical()
        is_named = target.kind in (TypeKind.RECORD, TypeKind.ENUM) and "<" not in target.spelling
        if is_named and "unreflected" not in marks_of(cursor) and not UNSPELLABLE.search(target.spelling):
            self.found.aliases[f"{scope.name}::{cursor.spelling}".removeprefix("::")] = target.spelling

    def read_constructor(self, cursor, scope):
        is_special = cursor.is_copy_constructor() or cursor.is_move_constructor()
        if is_plain_function(cursor) and cursor.access_specifier == AccessSpecifier.PUBLIC and not is_special:
            method = read_method(cursor, marks_of(cursor))
            if method.is_callable and method.parameters and "unreflected" not in method.marks:
                scope.constructors.append(method)

    def read_enum(self, cursor, scope):
        name = spell(cursor.type)
        if not cursor.is_definition() or UNSPELLABLE.search(name):
            return
        self.found.enums[name] = [(child.spelling, child.enum_value) for child in cursor.get_children()
                                  if child.kind == CursorKind.ENUM_CONSTANT_DECL]
        # A namespace around a plain enumeration is how tables of codes are written, so it names them too.
        if not cursor.is_scoped_enum() and not scope.is_class and scope.name not in ("", *TOP_NAMESPACES):
            self.found.enums.setdefault(scope.name, []).extend(self.found.enums[name])

    def read_field(self, cursor, scope):
        type_, marks = cursor.type.get_canonical(), marks_of(cursor)
        is_static = cursor.kind == CursorKind.VAR_DECL
        is_public = not scope.is_class or cursor.access_specifier == AccessSpecifier.PUBLIC
        if "unreflected" in marks or not cursor.spelling or type_.kind in REFERENCE_KINDS or not is_usable(type_):
            return
        if not is_static and cursor.is_bitfield():
            return
        is_const = type_.is_const_qualified()
        is_text = is_static and is_const and is_character_array(type_)
        scope.fields.append(Field(cursor.spelling, is_public, is_static, is_const, marks, is_text))
        self.read_handle_target(type_)


def read(headers, flags):
    source = "".join(f'#include "{header}"\n' for header in headers)
    completed = []
    while True:
        completions = "".join(f"static_assert(sizeof(::{name}));\n" for name in completed)
        reader = read_unit(headers, flags, source + completions)
        if not reader.incomplete or set(reader.incomplete) <= set(completed):
            return reader.found
        completed += reader.incomplete


def read_unit(headers, flags, source):
    unit = cindex.Index.create(excludeDecls=True).parse(
        "headers.cpp", [*flags, "-DVORDA_REFLECTING"], unsaved_files=[("headers.cpp", source)])
    errors = [str(diagnostic) for diagnostic in unit.diagnostics if diagnostic.severity >= cindex.Diagnostic.Error]
    if errors:
        raise ParseError("\n".join(errors))
    reader = Reader(headers)
    reader.read_namespace(unit.cursor, "")
    return reader
