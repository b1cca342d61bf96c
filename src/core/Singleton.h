#pragma once
#include <memory>

// A plain-object singleton: made with its parameterless constructor on first use and kept for
// the whole process.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance) instance.reset(new T());
    return *instance;
  }
  static bool IsInitialized() { return instance != nullptr; }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance;
};
