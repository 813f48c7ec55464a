#pragma once

#include <string>

namespace game {

// Declared by a singleton class as `static SingletonAttribute Attribute()`: the resource template
// its instance is created from when none exists, and whether a found instance survives scene loads.
class SingletonAttribute {
public:
    explicit SingletonAttribute(std::string _name, bool _isDontDestroy = false)
        : name_(std::move(_name)), isDontDestroy_(_isDontDestroy) {}

    const std::string& Name() const { return name_; }
    bool IsDontDestroy() const { return isDontDestroy_; }

private:
    std::string name_;
    bool isDontDestroy_;
};

}  // namespace game
