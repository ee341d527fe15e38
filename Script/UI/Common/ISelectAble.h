#pragma once

// A list that hears when one of its cells of type T is clicked.
template <typename T>
class ISelectAble {
public:
    virtual ~ISelectAble() = default;
    virtual void OnItemSelect(T* view) = 0;
};
