#pragma once

namespace vorda {

class StructuralPacket;
class ZPacket;

/// Something that goes into the battle record. Plain values have the same two methods without deriving from this.
class IZWrapper {
 public:
  virtual ~IZWrapper() = default;
  virtual void Decode(ZPacket& pck) = 0;
  virtual void Encode(StructuralPacket& pck) const = 0;
};

}  // namespace vorda
