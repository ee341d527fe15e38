/*
 * Puts buff displays on fighters: widgets around the body and effects at its bind points. AddHud
 * has the fighter's Hud make the named widget, scales and centres it, then lets the row's tags
 * position it and connect it to its data, and last moves the widget's root beside the fighter.
 * PlaySightEffect and SightEffectShown read the same argument list and apply the same conditions,
 * so a change to one must be matched in the other.
 */
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/Presentation.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Script/UI/Hand/HandCardList.h"
#include "Script/UI/Hud/ActionBar.h"
#include "Script/UI/Hud/BuffListUI.h"
#include "Script/UI/Hud/ChaDefValue.h"
#include "Script/UI/Hud/Hud.h"
#include "Script/UI/Hud/PlayerStateListener.h"

namespace DesignerScripts {

using namespace Battle;
using namespace BuffSupport;

namespace {

// Points the widget's listener at the fighter; a widget without that component is left as it is.
void Listen(Engine::GameObject& widget, ChaState* fighter) {
    if (Engine::Ref<PlayerStateListener> listener = widget.GetComponent<PlayerStateListener>())
        listener->playerObject = fighter->Self();
}

// Sets the whole local position, so when several tags of a row place the widget, the last one
// wins.
void Place(Engine::GameObject& widget, float x, float y) { widget.GetTransform().SetLocalPosition(glm::vec3(x, y, 0.0f)); }

// The guide's box around a body reaches up over the health bar and its 气血 label, which the body's
// step talks about. The box's size is read in the guide panel's units (1080 across), its place in
// the display's.
void FrameBodyWithHealthBar(Engine::GameObject& widget) {
    // A widget with a plain transform has no box size to set and is only moved.
    if (auto* box = dynamic_cast<Engine::RectTransform*>(&widget.GetTransform())) box->SetSizeDelta({444.0f, 364.0f});
    Place(widget, 0, 14);
}

using PlaceTags = TagHandlers<Engine::GameObject&, const BuffObjRef&, ChaState*>;

const PlaceTags& PlaceHandlers() {
    static const PlaceTags handlers{
        {"架势条Hud", [](Engine::GameObject& widget, const BuffObjRef&, ChaState* fighter) {
             Place(widget, 0, 96);
             Listen(widget, fighter);
         }},
        {"HpPlayerHud", [](Engine::GameObject& widget, const BuffObjRef&, ChaState* fighter) {
             Place(widget, 0, 120);
             Listen(widget, fighter);
         }},
        {"HpBossHud", [](Engine::GameObject& widget, const BuffObjRef&, ChaState* fighter) {
             Place(widget, 0, 140);
             Listen(widget, fighter);
         }},
        {"BuffListHud", [](Engine::GameObject& widget, const BuffObjRef&, ChaState* fighter) {
             // Three heights: 141 for a fighter that is not 怪物, and for 怪物 90 if it is also 身躯,
             // otherwise 120.
             if (!fighter->Is怪物())
                 Place(widget, 0, 141);
             else
                 Place(widget, 0, fighter->Is身躯() ? 90.0f : 120.0f);
             if (Engine::Ref<BuffListUI> list = widget.GetComponent<BuffListUI>()) list->playerObject = fighter->Self();
         }},
        {"PowerHud", [](Engine::GameObject& widget, const BuffObjRef&, ChaState* fighter) {
             // A fighter that is neither 主角 nor 怪物 keeps the position the widget already had,
             // which is the centre unless an earlier tag moved it.
             if (fighter->Is主角())
                 Place(widget, 60, -370);
             else if (fighter->Is怪物())
                 Place(widget, 60, -170);
             Listen(widget, fighter);
         }},
        {"SkillActionHud", [](Engine::GameObject& widget, const BuffObjRef& buff, ChaState*) {
             Place(widget, 0, 120);
             // The bar gets the duration as it stands at this call. Unlike the listening widgets
             // it is not given the fighter, so a later change needs another update.
             if (Engine::Ref<ActionBar> bar = widget.GetComponent<ActionBar>()) bar->UpdateValue(buff->duration);
         }},
        {"CardHud", [](Engine::GameObject& widget, const BuffObjRef&, ChaState* fighter) {
             // For other fighters the widget stays where it was and no hand is set up.
             if (!fighter->Is身躯()) return;
             Place(widget, 0, -205);
             // The parent passed here is the same root object that AddHud moves once the tags have
             // run.
             if (Engine::Ref<HandCardList> hand = widget.GetComponent<HandCardList>()) hand->Setup(widget.GetTransform().Parent(), fighter);
         }},
        {"TutorialHud", [](Engine::GameObject& widget, const BuffObjRef&, ChaState* fighter) {
             if (fighter->Is身躯()) FrameBodyWithHealthBar(widget);
         }},
        {"DefHud", [](Engine::GameObject& widget, const BuffObjRef& buff, ChaState*) {
             Place(widget, -60, 77);
             // Shows the stack count of this moment, read from the buff and not from the fighter.
             if (Engine::Ref<ChaDefValue> shield = widget.GetComponent<ChaDefValue>()) shield->UpdateValue(buff->stack);
         }},
    };
    return handlers;
}

} // namespace

void Buff::AddHud(const BuffObjRef& buff, int) {
    ChaState* fighter = CarrierOf(buff);
    if (!fighter) return;
    Engine::Ref<Hud> hud = fighter->GetComponent<Hud>();
    // A carrier that is not a registered fighter is skipped quietly, but a registered one without
    // a Hud is treated as an error in the setup and throws.
    if (!hud) throw ParamError("display buff " + buff->model.id + " on a fighter without a Hud");
    Engine::Transform* carrier = &fighter->GetTransform();
    const std::string name = TextAt(buff->model.onOccurParams, 0);
    // Must come before the widget is fetched: both the shared hud object and the named widget are
    // looked up after this call, and if either is absent the hook stops.
    hud->Sethud(carrier, name);
    if (!hud->hud) return;
    Engine::GameObject* widget = hud->GetHud(carrier, name);
    if (!widget) return;
    const glm::vec3 viewScale = fighter->viewContainer() ? fighter->viewContainer()->GetTransform().LocalScale() : glm::vec3(1.0f);
    // The hud follows the size of the fighter's view at one hundredth: a view scale of 1.5 gives
    // 0.015, and a fighter without a view container gives 0.01.
    hud->hud->GetTransform().SetLocalScale(viewScale * 0.01f);
    // Gives a row whose tags place nothing a defined position; it must precede the handlers or it
    // would undo them.
    Place(*widget, 0, 0);
    // A copy, so the loop does not depend on the buff's row while handlers run.
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) PlaceHandlers().Run(tag, *widget, buff, fighter);
    Engine::Transform* root = widget->GetTransform().Parent();
    // The root becomes a sibling of the fighter instead of its child. The positions set above are
    // local to this root, so they hold after the move.
    if (root) root->SetParent(carrier->Parent(), true);
}

std::vector<std::string> BuffSupport::HudPlaceTags() { return PlaceHandlers().Tags(); }

void Buff::RemoveHud(const BuffObjRef&, ChaState* cs, const Params& args) {
    if (!cs) return;
    const std::string name = TextAt(args, 0);
    // An absent, null or empty name ends the call before the Hud is touched.
    if (name.empty()) return;
    if (Engine::Ref<Hud> hud = cs->GetComponent<Hud>()) hud->RemoveHud(name);
}

void Buff::PlaySightEffect(const BuffObjRef& buff, ChaState* cs, float, const Params& args) {
    if (!cs || ParamCount(args) < 3) return;
    const std::string tag = TextAt(args, 0);
    const std::string key = ParamAt<std::string>(args, 1);
    const std::string effect = TextAt(args, 2);
    UnitBindPoint* point = cs->bindPoints ? cs->bindPoints->GetBindPointByKey(key) : nullptr;
    // A look without that point shows no effect rather than failing the whole hook.
    if (!point) return;
    // The tag condition guards the effect alone. A fighter lacking the tag gets no effect, yet a
    // "Fill" buff still goes on to start its bar below.
    if ((tag.empty() || cs->HasTag(tag)) && !effect.empty())
        cs->PlaySightEffect(key, effect, TextAt(args, 3), ParamOr<bool>(args, 4, false));
    if (!HasBuffTag(buff->model, "Fill")) return;
    // Searched after the effect has been played, so a bar that the effect placed under this point
    // can be found too.
    Engine::Ref<SpriteFill> fill = point->GetComponentInChildren<SpriteFill>();
    // Uses the duration the buff has now, so playing the effect again restarts the bar with the
    // current time.
    if (fill) fill->Fill(1.0f, 0.0f, buff->duration, nullptr);
}

bool Buff::SightEffectShown(const BuffModel& model, const ChaState* cs, const Params& args) {
    // True means there is nothing to do, not that an effect is visible: a null fighter or too
    // short a list also gives true, matching the early return in PlaySightEffect.
    if (!cs || ParamCount(args) < 3) return true;
    const UnitBindPoint* point = cs->bindPoints ? cs->bindPoints->GetBindPointByKey(ParamAt<std::string>(args, 1)) : nullptr;
    if (!point) return true;
    // Tested before the fighter's tag, because PlaySightEffect starts the bar even when the tag
    // condition fails.
    if (HasBuffTag(model, "Fill")) return false;
    const std::string tag = TextAt(args, 0);
    // For example, with tag "x" on a fighter that lacks it, no effect would be played, so the
    // answer is true.
    if ((!tag.empty() && !cs->HasTag(tag)) || TextAt(args, 2).empty()) return true;
    // An effect without a key is a new one every time.
    const std::string effectKey = TextAt(args, 3);
    return !effectKey.empty() && point->bindObjects.count(effectKey) > 0;
}

void Buff::StopSightEffect(const BuffObjRef&, ChaState* cs, const Params& args) {
    // Two entries are enough here, whereas playing needs three.
    if (!cs || ParamCount(args) < 2) return;
    cs->StopSightEffect(ParamAt<std::string>(args, 0), ParamAt<std::string>(args, 1));
}

} // namespace DesignerScripts
