#pragma once
// The Java bridge's view of Java: classes reached by name, their static fields,
// objects made from them, and methods called by name. Values crossing the
// bridge are none, a string or an object, which is all the game passes; a JNI
// backend maps them to jstring and jobject and finds members by reflection.
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace hf {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, std::string, JavaRef>;

class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual std::string ClassName() const = 0;
  // The result is none for void methods and for methods the object does not have.
  virtual JavaValue Call(const std::string& method, const std::vector<JavaValue>& args) = 0;
};

class JavaClass {
 public:
  virtual ~JavaClass() = default;
  virtual std::string Name() const = 0;
  // None for a field the class does not have.
  virtual JavaValue GetStatic(const std::string& field) = 0;
  // Null when no constructor takes these arguments.
  virtual JavaRef New(const std::vector<JavaValue>& args) = 0;
};

// Text form for logs and call records: strings quoted, objects by class name, none as null.
std::string DescribeJavaValue(const JavaValue& value);
const std::string* JavaString(const JavaValue& value);
JavaRef JavaObjectOf(const JavaValue& value);

}  // namespace hf
