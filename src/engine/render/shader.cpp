#include "engine/render/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/io/bytes.h"

namespace engine {
namespace {

BlendMode ReadBlendMode(std::string_view word) {
  if (word == "Normal") return BlendMode::Normal;
  if (word == "Additive") return BlendMode::Additive;
  if (word == "Multiply") return BlendMode::Multiply;
  if (word == "Screen") return BlendMode::Screen;
  if (word == "Replace") return BlendMode::Replace;
  throw ParseError(fmt::format("unknown blend mode \"{}\"", word));
}

Shader::PropertyType ReadPropertyType(std::string_view word) {
  if (word == "float") return Shader::PropertyType::Float;
  if (word == "vec4") return Shader::PropertyType::Vector;
  if (word == "sampler2D") return Shader::PropertyType::Texture;
  throw ParseError(fmt::format("a property is a float, a vec4 or a sampler2D, not a {}", word));
}

/// Reads what follows a property's name. As in GLSL, one number fills a whole vector.
Vector4 ReadDefault(std::istream& words) {
  std::vector<float> numbers;
  for (std::string word; words >> word;) {
    if (word != "vec4") numbers.push_back(std::strtof(word.c_str(), nullptr));
  }
  // `vec4(1.0)` leaves the single number 1 and so gives (1, 1, 1, 1) below; a property without a
  // default gets zeros.
  if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
  if (numbers.size() > 1) throw ParseError("a default has one number or four");
  return Vector4(numbers.empty() ? 0 : numbers[0]);
}

/// The words and numbers of the line's first statement.
std::istringstream Words(const std::string& line) {
  std::string statement = line.substr(0, line.find(';'));
  // `uniform vec4 _Color = vec4(1.0);` becomes the words uniform, vec4, _Color, vec4 and 1.0.
  std::ranges::replace_if(
      statement, [](char c) { return c == '=' || c == '(' || c == ')' || c == ','; }, ' ');
  return std::istringstream(statement);
}

}  // namespace

Shader::Shader(std::string name, std::string_view source) {
  SetName(std::move(name));
  ReadPayload(ToBytes(source));
}

void Shader::ReadPayload(Bytes source) {
  std::istringstream lines{std::string(AsText(source))};
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      ReadLine(line);
    } catch (const ParseError& error) {
      throw SyntaxError(number, error.what());
    }
  }
}

void Shader::ReadLine(const std::string& line) {
  std::istringstream words = Words(line);
  std::string keyword, kind, subject;
  words >> keyword >> kind >> subject;

  if (keyword == "#pragma" && kind == "blend") {
    blend = ReadBlendMode(subject);
  } else if (keyword == "uniform") {
    // `ReadDefault` goes on in the stream where the three words above ended.
    properties.push_back({subject, ReadPropertyType(kind), ReadDefault(words)});
    code += fmt::format("uniform {} {};", kind, subject);
  } else {
    code += line;
  }
  code += '\n';
}

const Shader::Property* Shader::FindProperty(std::string_view propertyName) const {
  const auto found = std::ranges::find(properties, propertyName, &Property::name);
  // The pointer leads into `properties`, so it holds only while that list does not change.
  return found != properties.end() ? &*found : nullptr;
}

}  // namespace engine
