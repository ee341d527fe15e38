#pragma once
#include <algorithm>
#include <limits>
#include <string>

#include "Script/Core/AssetBase.h"
#include "Script/Core/GameEvent.h"
#include "Script/Data/SaveManager.h"

namespace Data {

// A data asset holding one value that saves itself on every change.
template <typename T>
class DataAsset : public GameUtility::AssetBase {
public:
    GameUtility::GameEvent<const T&> OnValueChanged;

    const T& value() const { return _value; }
    // An equal value does nothing; the event gets the argument, not the clamped stored value.
    void value(const T& newValue) {
        if (newValue == _value) return;
        ValueSet(newValue);
        if (!OnValueChanged.Empty()) OnValueChanged.Invoke(newValue);
        Manager::SaveManager::Save(*this);
    }

    T _value{};

    static void DeclareFields(Engine::FieldList<DataAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("_value", &DataAsset::_value);
    }

protected:
    // Raw store: no event, no save.
    virtual void ValueSet(const T& newValue) { _value = newValue; }
};

// A health amount clamped to 0..maxHp.
class HpAsset : public DataAsset<int> {
public:
    int maxHp = 0;

    static void DeclareFields(Engine::FieldList<HpAsset>& f) {
        DataAsset<int>::DeclareFields(f);
        f.Add("maxHp", &HpAsset::maxHp);
    }

protected:
    void ValueSet(const int& newValue) override { _value = std::clamp(newValue, 0, std::max(maxHp, 0)); }
};

// A power amount clamped to 0..max.
class PowerAsset : public DataAsset<int> {
public:
    int max = 0;

    static void DeclareFields(Engine::FieldList<PowerAsset>& f) {
        DataAsset<int>::DeclareFields(f);
        f.Add("max", &PowerAsset::max);
    }

protected:
    void ValueSet(const int& newValue) override { _value = std::clamp(newValue, 0, std::max(max, 0)); }
};

// The amount of one currency ("Data/钱币", "Data/魂石", "Data/魂魄").
class Soul货币Asset : public DataAsset<int> {
public:
    // Amounts are earned and spent, never owed.
    std::string SaveProblem(const GameUtility::AssetBase&) const override {
        return _value < 0 ? "a negative amount " + std::to_string(_value) : std::string();
    }
    // Adds to the amount; the sum stops at the int range instead of overflowing.
    void Add(int amount) { value(SaturatingSum(value(), amount)); }
    static int SaturatingSum(int a, int b) {
        long long sum = static_cast<long long>(a) + b;
        return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

} // namespace Data
