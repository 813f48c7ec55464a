#pragma once

#include <vector>

namespace game {

// Random choices that leave some values out.
template <typename T>
class IRandom {
public:
    virtual ~IRandom() = default;
    // A random element of `list` after the first occurrence of each element of `ListIgnore` is removed.
    virtual int RandomListWithIgnoreList(const std::vector<T>& list, const std::vector<T>& ListIgnore) = 0;
    // A random element of `list` after the first occurrence of `element` is removed.
    virtual int RandomListWithIgnoreElement(const std::vector<T>& list, T element) = 0;
    // A random value of 0 … Max − 1 other than `numberIgnore`.
    virtual int RandomIgnore1Number(T Max, T numberIgnore) = 0;
    // A random value of 0 … Max − 1 that is not in `list_ignore`.
    virtual int RandomIgnoreListNumber(T Max, const std::vector<T>& list_ignore) = 0;
};

}  // namespace game
