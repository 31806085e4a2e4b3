#pragma once
// Base of everything whose fields are declared in the reflection table:
// components, catalog records and assets (materials, clips, pictures).

namespace hf {

class TypeInfo;

class Reflectable {
 public:
  virtual ~Reflectable() = default;
  virtual const TypeInfo& Type() const = 0;
};

}  // namespace hf
