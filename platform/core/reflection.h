/*
 * Turns C++ members into fields and operations that can be reached by name through a TypeInfo. The
 * first call of a class's StaticType runs BuildType, which picks a way to create instances and
 * passes a TypeBuilder to the class's Reflect. The builder stores closures: those of fields
 * convert through a Codec to and from Value, those of methods parse their text arguments through
 * an ArgParser. A field that cannot be set reports an error string, while wrong operation
 * arguments throw. RegisterType puts the finished TypeInfo in the registry.
 */
#pragma once
// Declaring reflected classes. A component writes, in its header:
//   class GameManager : public Component { HF_COMPONENT(GameManager) ... };
// and in its source file:
//   HF_DEFINE_COMPONENT(GameManager)
//   void GameManager::Reflect(TypeBuilder<GameManager>& t) {
//     HF_FIELD(t, Currency);
//     HF_METHOD(t, UpdateCurrencyStatus);
//     HF_ROUTINE(t, GamePlayTime);
//   }
// Records and assets use HF_RECORD / HF_DEFINE_RECORD the same way.
#include <charconv>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/recycled.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_info.h"

namespace hf {

// ---- Text arguments of operations -------------------------------------------------

bool ParseIntText(const std::string& text, int& out);
bool ParseFloatText(const std::string& text, float& out);
bool ParseBoolText(const std::string& text, bool& out);

// Left undefined on purpose: an operation with a parameter type other than the four below fails to
// compile where it is registered, not when it is called.
template <class A>
struct ArgParser;
template <>
struct ArgParser<int> {
  static constexpr FieldKind kind = FieldKind::Int;
  static bool Parse(const std::string& s, int& out) { return ParseIntText(s, out); }
};
template <>
struct ArgParser<float> {
  static constexpr FieldKind kind = FieldKind::Float;
  static bool Parse(const std::string& s, float& out) { return ParseFloatText(s, out); }
};
template <>
struct ArgParser<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static bool Parse(const std::string& s, bool& out) { return ParseBoolText(s, out); }
};
template <>
struct ArgParser<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static bool Parse(const std::string& s, std::string& out) {
    out = s;
    return true;
  }
};

// ---- Field codecs: C++ field type <-> Value ---------------------------------------

template <class T, class = void>
struct Codec;

// The text must not be empty, because callers of From take an empty string as success.
std::string ExpectError(const char* what, const Value& got);

// The codecs share one contract: Type describes the field, To makes a Value from the member, and
// From writes the member and returns an empty string, or returns an error text.
template <>
struct Codec<bool> {
  static FieldType Type() { return {FieldKind::Bool}; }
  static Value To(const bool& b) { return b; }
  static std::string From(const Value& v, bool& out);
};
template <>
struct Codec<int> {
  static FieldType Type() { return {FieldKind::Int}; }
  static Value To(const int& i) { return i; }
  static std::string From(const Value& v, int& out);
};
template <>
struct Codec<float> {
  static FieldType Type() { return {FieldKind::Float}; }
  static Value To(const float& f) { return f; }
  static std::string From(const Value& v, float& out);
};
template <>
struct Codec<std::string> {
  static FieldType Type() { return {FieldKind::String}; }
  static Value To(const std::string& s) { return s; }
  static std::string From(const Value& v, std::string& out);
};
template <>
struct Codec<Color> {
  static FieldType Type() { return {FieldKind::Colour}; }
  static Value To(const Color& c) { return c; }
  static std::string From(const Value& v, Color& out);
};
template <>
struct Codec<Vec3> {
  static FieldType Type() { return {FieldKind::Vector}; }
  static Value To(const Vec3& p) { return p; }
  static std::string From(const Value& v, Vec3& out);
};
template <>
struct Codec<ObjectRef> {
  static FieldType Type() { return {FieldKind::Object}; }
  static Value To(const ObjectRef& o) { return o.weak(); }
  static std::string From(const Value& v, ObjectRef& out);
};

template <class T>
struct Codec<Ref<T>> {
  // Uses the constant kTypeName rather than T::StaticType(), so two classes that hold references
  // to each other can be built without one build entering the other.
  static FieldType Type() { return {FieldKind::ComponentRef, T::kTypeName}; }
  static Value To(const Ref<T>& r) { return r.weak(); }
  // None clears the reference. A value holding an object stands for that object's component of
  // type T. A component of another class fails the dynamic_cast and is an error that leaves the
  // old reference in place, but an absent reference is accepted and stored as an empty one.
  static std::string From(const Value& v, Ref<T>& out) {
    if (v.IsNone()) return out.reset(), "";
    Component* c = v.AsComponent();
    if (!c && v.AsObject()) c = v.AsObject()->template GetComponent<T>();
    auto* t = dynamic_cast<T*>(c);
    if (!t && !v.IsAbsentReference()) return ExpectError(T::kTypeName, v);
    out = Ref<T>(t);
    return "";
  }
};

// Chosen for shared pointers to Reflectable classes. The asset travels as a pointer to the base,
// so From has to cast back down, and an asset of the wrong class is reported instead of stored.
template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Reflectable, T>>> {
  static FieldType Type() { return {FieldKind::Asset, T::kTypeName}; }
  static Value To(const std::shared_ptr<T>& p) { return std::static_pointer_cast<Reflectable>(p); }
  static std::string From(const Value& v, std::shared_ptr<T>& out) {
    if (v.IsNone()) return out.reset(), "";
    auto* held = std::get_if<std::shared_ptr<Reflectable>>(&v.v);
    auto cast = held ? std::dynamic_pointer_cast<T>(*held) : nullptr;
    if (!cast) return ExpectError(T::kTypeName, v);
    out = cast;
    return "";
  }
};

// Enumerations: declare with HF_ENUM next to the enum.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  // The null pointer is never read; its type alone selects the overload that HF_ENUM defines. That
  // overload is found through the enum's namespace, so HF_ENUM belongs in the same namespace as
  // the enum.
  static const EnumInfo& Info() { return EnumInfoOf(static_cast<E*>(nullptr)); }
  static FieldType Type() {
    FieldType t{FieldKind::Enum, Info().name};
    t.enumInfo = &Info();
    return t;
  }
  static Value To(const E& e) {
    int v = static_cast<int>(e);
    // A number without a declared name is written as digits, so 7 becomes {7, "7"}. From reads the
    // number of an EnumValue and not its name, so such a value still comes back as 7.
    auto* n = Info().NameOf(v);
    return EnumValue{v, n ? *n : std::to_string(v)};
  }
  static std::string From(const Value& v, E& out) {
    if (auto* e = v.AsEnum()) return out = static_cast<E>(e->value), "";
    if (auto* i = v.AsInt()) return out = static_cast<E>(*i), "";
    // Numbers above are cast as they are; a string has to be one of the declared names, otherwise
    // it falls through to the error.
    if (auto* s = v.AsString())
      if (auto* n = Info().ValueOf(*s)) return out = static_cast<E>(*n), "";
    return ExpectError(Info().name.c_str(), v);
  }
};

template <class X>
struct Codec<std::vector<X>> {
  static FieldType Type() {
    FieldType t{FieldKind::List};
    t.element = std::make_shared<FieldType>(Codec<X>::Type());
    return t;
  }
  static Value To(const std::vector<X>& xs) {
    ValueList l;
    for (auto& x : xs) l.push_back(Codec<X>::To(x));
    return Value(std::move(l));
  }
  static std::string From(const Value& v, std::vector<X>& out) {
    auto* l = v.AsList();
    if (!l) return ExpectError("a list", v);
    // Filled apart from the target, so a bad element leaves the old list whole. Each level puts
    // its index in front of the error: a failure in element 0 of list 2 reads "[2]: [0]: ...".
    std::vector<X> made(l->size());
    for (size_t i = 0; i < l->size(); ++i) {
      auto err = Codec<X>::From((*l)[i], made[i]);
      if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
    }
    out = std::move(made);
    return "";
  }
};

// ---- The builder ------------------------------------------------------------------

template <class R>
Value ResultToValue(R&& r) {
  using D = std::decay_t<R>;
  // Any other result type is dropped and the caller gets an empty Value, though the operation has
  // run.
  if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                std::is_same_v<D, std::string>)
    return Value(r);
  else
    return Value();
}

template <class T>
class TypeBuilder {
 public:
  using Class = T;  // lets HF_FIELD and its siblings name the member from the builder alone

  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class C, class F>
  TypeBuilder& Field(const char* name, F C::*member) {
    // The member may come from a base class of T, which is why C is deduced separately.
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = name;
    f.type = Codec<F>::Type();
    // The closure holds just the member pointer, so one serves all instances. The cast is
    // unchecked: the Reflectable passed in must really be a T.
    f.get = [member](Reflectable& r) { return Codec<F>::To(static_cast<T&>(r).*member); };
    f.set = [member](Reflectable& r, const Value& v) { return Codec<F>::From(v, static_cast<T&>(r).*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field read and written through accessors, for values the class keeps in range.
  template <class C, class F>
  TypeBuilder& Property(const char* name, F (C::*getter)() const, void (C::*setter)(F)) {
    FieldInfo f;
    f.name = name;
    f.type = Codec<std::decay_t<F>>::Type();
    f.get = [getter](Reflectable& r) { return Codec<std::decay_t<F>>::To((static_cast<T&>(r).*getter)()); };
    // Converts into a local first, so the setter runs only with a value that fitted, and a failed
    // conversion leaves the object as it was.
    f.set = [setter](Reflectable& r, const Value& v) {
      std::decay_t<F> x{};
      auto err = Codec<std::decay_t<F>>::From(v, x);
      if (err.empty()) (static_cast<T&>(r).*setter)(x);
      return err;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // Matches non-const member functions only; the parameter kinds are recorded in order for callers
  // that look at the signature.
  template <class C, class R, class... A>
  TypeBuilder& Method(const char* name, R (C::*fn)(A...)) {
    static_assert(std::is_base_of_v<C, T>);
    MethodInfo m;
    m.name = name;
    m.params = {ArgParser<std::decay_t<A>>::kind...};
    m.invoke = [fn](Reflectable& r, const std::vector<std::string>& args) -> Value {
      return Call(static_cast<T&>(r), fn, args, std::index_sequence_for<A...>{});
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  template <class C>
  TypeBuilder& Routine(const char* name, hf::Routine (C::*fn)()) {
    MethodInfo m;
    m.name = name;
    // Calling the coroutine merely creates it, suspended before its first line; whoever receives
    // it has to start it.
    m.makeRoutine = [fn](Reflectable& r) { return (static_cast<T&>(r).*fn)(); };
    // Called as an operation, the routine is started on the component itself and the call returns
    // an empty Value without waiting for its end. Text arguments are ignored. The need for
    // StartRoutine limits this to classes that have it.
    m.invoke = [fn](Reflectable& r, const std::vector<std::string>&) -> Value {
      auto& self = static_cast<T&>(r);
      self.StartRoutine((self.*fn)());
      return Value();
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

 private:
  template <class C, class R, class... A, size_t... I>
  static Value Call(T& self, R (C::*fn)(A...), const std::vector<std::string>& args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) throw std::invalid_argument(ArityError(sizeof...(A), args.size()));
    std::tuple<std::decay_t<A>...> parsed;
    // Parses left to right and stops at the first argument that does not fit, so the operation
    // never runs with part of its arguments. The trailing true gives an operation without
    // parameters a result.
    bool ok = (ArgParser<std::decay_t<A>>::Parse(args[I], std::get<I>(parsed)) && ... && true);
    if (!ok) throw std::invalid_argument("argument does not fit the operation's parameter");
    if constexpr (std::is_void_v<R>) {
      (self.*fn)(std::get<I>(parsed)...);
      return Value();
    } else {
      return ResultToValue((self.*fn)(std::get<I>(parsed)...));
    }
  }
  static std::string ArityError(size_t want, size_t got) {
    return "takes " + std::to_string(want) + " argument(s), got " + std::to_string(got);
  }
  TypeInfo& info_;
};

// The class a builder (or a reference to one) reflects.
template <class Builder>
using BuilderClass = typename std::remove_reference_t<Builder>::Class;

namespace detail {
template <class T>
const TypeInfo* BuildType(const char* name, bool component) {
  auto* info = new TypeInfo();  // lives for the whole program, like the class itself
  info->name = name;
  // A class that cannot be default constructed, such as an abstract base, gets neither factory nor
  // makeRecord: it can be described but not created by name. A Component defined as a record also
  // gets neither, since this branch is taken and the flag is false.
  if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
    // Components come and go with every paintball and splat: their blocks are recycled.
    if (component)
      info->factory = [] { return std::static_pointer_cast<Component>(std::allocate_shared<T>(Recycled<T>{})); };
  } else if constexpr (std::is_default_constructible_v<T>) {
    info->makeRecord = [] { return std::static_pointer_cast<Reflectable>(std::make_shared<T>()); };
  }
  TypeBuilder<T> builder(*info);
  T::Reflect(builder);
  return info;
}
}  // namespace detail

}  // namespace hf

// Registers a member under its own name, so the name is written once:
//   HF_FIELD(t, Currency);  HF_METHOD(t, UpdateCurrencyStatus);  HF_ROUTINE(t, GamePlayTime);
//   HF_PROPERTY(t, fillAmount, SetFillAmount);  // named after its getter
// A stored name that differs from the member keeps the explicit t.Field("Name", &Class::member).
#define HF_MEMBER_(t, member) &::hf::BuilderClass<decltype(t)>::member
// HF_FIELD(t, Currency) becomes (t).Field("Currency", &Class::Currency), so renaming the member
// also renames the field for everything that looks it up by name.
#define HF_FIELD(t, name) (t).Field(#name, HF_MEMBER_(t, name))
#define HF_METHOD(t, name) (t).Method(#name, HF_MEMBER_(t, name))
#define HF_ROUTINE(t, name) (t).Routine(#name, HF_MEMBER_(t, name))
#define HF_PROPERTY(t, getter, setter) (t).Property(#getter, HF_MEMBER_(t, getter), HF_MEMBER_(t, setter))

// Leaves the class in its public section, so private members after it need their own access label.
#define HF_REFLECTED_CLASS(Class)                                      \
 public:                                                               \
  static constexpr const char* kTypeName = #Class;                     \
  static const ::hf::TypeInfo& StaticType();                           \
  const ::hf::TypeInfo& Type() const override { return StaticType(); } \
  static void Reflect(::hf::TypeBuilder<Class>& t);

#define HF_COMPONENT(Class) HF_REFLECTED_CLASS(Class)
#define HF_RECORD(Class) HF_REFLECTED_CLASS(Class)

// The static is built on first use, so it does not depend on the order in which source files are
// initialised. Reflect must not ask for its own class's StaticType, which would re-enter the
// initialisation still running.
#define HF_DEFINE_TYPE_(Class, isComponent)                                                  \
  const ::hf::TypeInfo& Class::StaticType() {                                                \
    static const ::hf::TypeInfo* info = ::hf::detail::BuildType<Class>(#Class, isComponent); \
    return *info;                                                                            \
  }

#define HF_DEFINE_COMPONENT(Class) HF_DEFINE_TYPE_(Class, true)
// The declaration is the same for both kinds; this flag is what withholds the recycled component
// factory.
#define HF_DEFINE_RECORD(Class) HF_DEFINE_TYPE_(Class, false)

namespace hf {
// Makes a class findable by name (scene files, AddComponent by name, the driver). Each folder lists its
// classes in one function (register_<folder>_types.cpp), called at boot; adding twice is harmless.
template <class T>
void RegisterType() {
  TypeRegistry::Get().Add(&T::StaticType());
}
}  // namespace hf

// Names an enumeration's values for scene files and the driver:
//   HF_ENUM(BannerPositions, {"TopCentre", 0}, {"TopRight", 1})
#define HF_ENUM(Enum, ...)                                  \
  inline const ::hf::EnumInfo& EnumInfoOf(Enum*) {          \
    static const ::hf::EnumInfo info{#Enum, {__VA_ARGS__}}; \
    return info;                                            \
  }
