#include "engine/object/type.h"

#include <cstring>

#include "engine/object/reflection.h"

namespace engine {
namespace {

/// Calls `use` with a zero of the integer type that `type` describes.
template <class Use>
auto WithInteger(const Type& type, Use use) {
  switch (type.size) {
    case 1: return type.isSigned ? use(std::int8_t()) : use(std::uint8_t());
    case 2: return type.isSigned ? use(std::int16_t()) : use(std::uint16_t());
    case 4: return type.isSigned ? use(std::int32_t()) : use(std::uint32_t());
    default: return use(std::int64_t());
  }
}

}  // namespace

const Class* Type::GetClass() const {
  if (!cachedClass) cachedClass = FindClass(name);
  return cachedClass;
}

const Enum* Type::GetEnum() const { return FindEnum(name); }

std::int64_t Type::ReadInteger(const void* value) const {
  if (kind == Kind::Float) return static_cast<std::int64_t>(ReadNumber(value));
  return WithInteger(*this, [&](auto number) -> std::int64_t {
    std::memcpy(&number, value, sizeof number);
    return number;
  });
}

double Type::ReadNumber(const void* value) const {
  if (kind != Kind::Float) return static_cast<double>(ReadInteger(value));
  return size == sizeof(float) ? *static_cast<const float*>(value) : *static_cast<const double*>(value);
}

void Type::WriteInteger(void* value, std::int64_t number) const {
  if (kind == Kind::Float) return WriteNumber(value, static_cast<double>(number));
  WithInteger(*this, [&](auto narrow) {
    narrow = static_cast<decltype(narrow)>(kind == Kind::Bool ? number != 0 : number);
    std::memcpy(value, &narrow, sizeof narrow);
  });
}

void Type::WriteNumber(void* value, double number) const {
  if (kind != Kind::Float) {
    WriteInteger(value, static_cast<std::int64_t>(number));
  } else if (size == sizeof(float)) {
    *static_cast<float*>(value) = static_cast<float>(number);
  } else {
    *static_cast<double*>(value) = number;
  }
}

bool Type::Fits(std::int64_t number) const {
  return WithInteger(*this, [&](auto narrow) { return static_cast<decltype(narrow)>(number) == number; });
}

}  // namespace engine
