#pragma once

namespace Battle {

// Move, rotate and skill permissions; combining two states keeps a permission only when both allow it.
struct ChaControlState {
    bool canMove = true;
    bool canRotate = true;
    bool canUseSkill = true;

    constexpr ChaControlState(bool canMove = true, bool canRotate = true, bool canUseSkill = true)
        : canMove(canMove), canRotate(canRotate), canUseSkill(canUseSkill) {}

    static const ChaControlState origin;
    static const ChaControlState stun;
    static const ChaControlState banSkill;

    // In-place edits; nothing calls them.
    void Origin() { canMove = canRotate = canUseSkill = true; }
    void DisableSkill() { canUseSkill = false; }

    friend constexpr ChaControlState operator+(const ChaControlState& a, const ChaControlState& b) {
        return ChaControlState(a.canMove && b.canMove, a.canRotate && b.canRotate, a.canUseSkill && b.canUseSkill);
    }
    bool operator==(const ChaControlState&) const = default;
};

inline const ChaControlState ChaControlState::origin{true, true, true};
inline const ChaControlState ChaControlState::stun{false, false, false};
inline const ChaControlState ChaControlState::banSkill{true, true, false};

} // namespace Battle
