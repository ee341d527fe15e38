#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/Buff/BuffObj.h"
#include "Engine/Core/Component.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Battle/Records/ChaControlState.h"
#include "Script/Records/ChaProperty.h"
#include "Script/Battle/Records/ChaResource.h"
#include "Script/Battle/Skill/SkillObj.h"
#include "Script/Battle/Unit/HurtFlash.h"
#include "Script/Battle/Unit/Presentation.h"
#include "Script/Battle/Unit/MovePreorder.h"
#include "Script/Battle/Unit/UnitAnim.h"
#include "Script/Battle/Unit/UnitBindManager.h"
#include "Script/Battle/Unit/UnitMove.h"
#include "Script/Battle/Unit/UnitRotate.h"

namespace Config {
class MonsterAsset;
}

namespace Battle {

class DamageInfo;
class HurtFlash;

// One fighter, one card on the board: identity, properties, resources, permissions, buffs and skills.
class ChaState : public Engine::Component {
public:
    ChaState();
    ~ChaState() override;

    std::int32_t Id = 0;
    ChaControlState timelineControlState;
    bool charging = false;
    bool isIn硬直 = false;
    bool dead = false;
    glm::vec3 moveOrder{0.0f};
    // Filled by AddForceMove; nothing reads it.
    std::vector<MovePreorder> forceMove;
    std::vector<std::string> animOrder;
    float rotateToOrder = 0.0f;
    std::vector<float> forceRotate;
    ChaResourceRef resource = std::make_shared<ChaResource>(1, 0, 0);
    std::int32_t side = 0;
    ChaProperty baseProp = ChaProperty::zero;
    std::array<ChaProperty, 2> buffProp{ChaProperty::zero, ChaProperty::zero};
    ChaProperty equipmentProp = ChaProperty::zero;
    std::vector<SkillObjRef> skills;
    std::vector<BuffObjRef> buffs;

    // Components found on the fighter's object; any may be missing.
    Engine::Ref<UnitMove> unitMove;
    Engine::Ref<UnitAnim> unitAnim;
    Engine::Ref<UnitRotate> unitRotate;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<UnitBindManager> bindPoints;
    ObjectRef iconGO;
    Engine::Ref<ChaFlip> chaFlip;

    ObjectRef viewContainer() const { return _viewContainer; }
    void viewContainer(ObjectRef value) { _viewContainer = std::move(value); }
    // The fighter's own object, as the records hold it.
    ObjectRef Self() const { return ObjectRef(&GetGameObject()); }

    // Properties.
    float turn() const { return _turn; }
    void turn(float value) { _turn = value; }
    Config::MonsterAsset* cfg() const { return _cfg; }
    void cfg(Config::MonsterAsset* value) { _cfg = value; }
    ChaControlState controlState() const { return _controlState + timelineControlState; }
    const ChaControlState& buffControlState() const { return _controlState; }
    float immuneTime() const { return _immuneTime; }
    void immuneTime(float value) { _immuneTime = value > _immuneTime ? value : _immuneTime; }
    float moveDegree() const { return _wishToMoveDegree; }
    float faceDegree() const { return _wishToFaceDegree; }
    const ChaProperty& property() const { return _prop; }
    // Derived speeds; nothing reads them.
    float moveSpeed() const;
    float actionSpeed() const { return 1.0f; }
    glm::vec3 origin() const;
    const std::vector<std::string>& tags() const { return *_tags; }
    // Shares the given list (a config's), as the registry does.
    void SetTags(const std::vector<std::string>* shared) { _tags = shared ? shared : &_ownTags; }
    void SetOwnTags(std::vector<std::string> own);
    bool HasTag(const std::string& tag) const;
    bool Is主角() const { return HasTag("主角"); }
    bool Is怪物() const { return HasTag("怪物"); }
    bool Is身躯() const { return HasTag("身躯"); }
    bool Is肢体() const { return HasTag("肢体"); }

    // Creation and display.
    void Init(std::int32_t id, Config::MonsterAsset* config);
    void SetView(Engine::GameObject* look, AnimTable animInfo);
    // Portrait and border load in the background; each shows once loaded if the view is still there.
    void SetIcon(Engine::GameObject* view, const std::string& icon);
    void SetBG(Engine::GameObject* view, const std::string& border);
    // Writes the fighter's plate name on the look's "plate/name" label, when the look has one.
    void SetNamePlate(Engine::GameObject* view);
    static std::string PlateName(const std::string& name);
    void SetupHud();
    void InitBaseProp(const ChaProperty& cProp);

    // Resources and immune time.
    void ModResource(const ChaResource& value);
    // The resource that ModResource(value) would leave, clamped to the current maximums.
    ChaResource ResourceAfter(const ChaResource& value) const;
    void SetImmuneTime(float time) { immuneTime(time); }
    // Sets the immune time even when shorter; nothing calls it.
    void SetImmuneTimeForce(float time) { _immuneTime = time; }
    void ControlStateOrigin() { timelineControlState = ChaControlState::origin; }

    // Orders to motion, rotation and animation.
    void Play(const std::string& animName) { animOrder.push_back(animName); }
    void MoveTo(glm::vec3 targetPos, float duration = 0.5f, Engine::Ease ease = Engine::Ease::OutExpo);
    void LocalMoveTo(glm::vec3 targetPos, float duration = 0.5f, Engine::Ease ease = Engine::Ease::OutExpo);
    void MoveToOrigin();
    void DisableMove();
    void EnableMove();
    // Orders the motion step reads; nothing calls these three.
    void OrderMove(glm::vec3 move) { moveOrder.x = move.x, moveOrder.y = move.y; }
    void OrderRotateTo(float degree) { rotateToOrder = degree; }
    void AddForceRotate(float degree) { forceRotate.push_back(degree); }
    void AddForceMove(const MovePreorder& move) { forceMove.push_back(move); }
    // A fixed turn and an empty hit pause; nothing calls these two.
    void ChangeTurn() { _turn = 0.8f; }
    void Do顿帧(float duration = 0.15f) { (void)duration; }
    ObjectRef PlaySightEffect(const std::string& bindPointKey, const std::string& effect, const std::string& effectKey = "",
                              bool loop = false);
    void StopSightEffect(const std::string& bindPointKey, const std::string& effectKey);

    // Buffs.
    void AddBuff(const AddBuffInfo& buff);
    // What any re-add of a held buff does before its stack changes: new parameters (none when null),
    // the duration set or extended, the permanence.
    static void RefreshHeldBuff(BuffObj& held, const ParamMap* buffParam, float duration, bool durationSetTo,
                                bool permanent);
    std::vector<BuffObjRef> GetBuffById(const std::string& id, const std::vector<ObjectRef>* caster = nullptr) const;
    bool HasBuff(const std::string& id) const;
    bool HasBuffStack(const std::string& id) const;
    bool Is免死() const { return HasBuff("复活"); }
    void AttrRecheck();

    // Skills and casting.
    void LearnSkill(const SkillModel& skillModel, int level = 1);
    SkillObjRef GetSkillById(const std::string& id) const;
    // The learned skill of that id at that level; nothing calls it.
    SkillObjRef GetSkillByIdAndLevel(const std::string& id, int level) const;
    void Cast技能条(const SkillObjRef& skillObj, bool& success);
    bool Cast技能效果(const SkillObjRef& skillObj);
    void AppendSkill(const std::string& skilling, const std::string& id, int level);
    // Plain effect casts without cost; nothing calls them.
    bool CastSkill(const std::string& id);
    bool CastSkill(const SkillObjRef& skillObj);

    // Death, revive and hurt reaction.
    bool CanBeKilledByDamageInfo(const DamageInfo& damageInfo) const;
    void Kill();
    void Doing复活();
    void FlipDie();
    void Flip复活();
    void Do复活();
    void OnHurt(const DamageInfo& damageInfo);
    void HurtMove(const DamageInfo& damageInfo);

    void synchronizedUnits();

    void Start() override;
    void FixedUpdate() override;
    void FixedStep(float dt);

private:
    void BuffClock(float dt);
    void RemoveExpiredBuffsWhileDead();
    bool StartEffectTimeline(const SkillObjRef& skillObj);
    void AppendSkillRun(const std::string& skilling, const SkillObjRef& fresh, ChaResource condition);

    float _turn = 1.0f;
    ObjectRef _viewContainer;
    Config::MonsterAsset* _cfg = nullptr;
    ChaControlState _controlState;
    float _immuneTime = 0.0f;
    float _wishToMoveDegree = 0.0f;
    float _wishToFaceDegree = 0.0f;
    ChaProperty _prop = ChaProperty::zero;
    std::vector<std::string> _ownTags;
    const std::vector<std::string>* _tags = &_ownTags;
    // The knock-back still running: a new one starts from its origin.
    bool _hurtMoving = false;
    glm::vec3 _hurtOrigin{0.0f};
    Engine::Tween _hurtTween;

    // The last recheck's inputs, bit for bit, and what it gave: a body is rechecked every step, and
    // the same inputs give the same properties, so those are put back instead of worked out again.
    struct RecheckTerm {
        std::array<ChaProperty, 2> propMod;
        ChaControlState stateMod;
        std::int32_t stack = 0;
    };
    bool SameRecheckInputs() const;
    void RememberRecheck();
    bool _rechecked = false;
    ChaProperty _recheckedBase;
    ChaProperty _recheckedEquipment;
    std::vector<RecheckTerm> _recheckedTerms;
    std::array<ChaProperty, 2> _recheckedBuffProp;
    ChaProperty _recheckedProp;
    ChaControlState _recheckedControl;
};

} // namespace Battle
