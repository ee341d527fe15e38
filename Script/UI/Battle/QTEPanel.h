#pragma once
#include <optional>
#include <queue>
#include <string>
#include <vector>
#include "Engine/Core/Routine.h"
#include "Engine/Core/Reflection.h"
#include "Script/UI/CardView.h"
#include "Script/UI/UIBase.h"
#include "Script/UI/Hand/Draggable.h"

namespace Battle {
class ChaState;
}

// The quick-time prompt: shows a follow-up skill as a card for a short time; a press in time
// appends it to the fighter, a press it cannot pay for or no press just closes the prompt.
class QTEPanel : public Manager::UIBase {
public:
    // One follow-up offer: who performs it, after which running skill, and what.
    struct QteContext {
        QteContext(Battle::ChaState* cs, std::string skilling, std::string skill, int level)
            : cs(cs), skilling(std::move(skilling)), skill(std::move(skill)), level(level) {}
        Battle::ChaState* cs;
        std::string skilling;
        std::string skill;
        int level;
    };

    Engine::Ref<Manager::CardView> cardView;
    Engine::Ref<Draggable> draggable;
    Engine::Ref<Battle::ChaState> cs;
    std::string skilling;
    std::string skill;
    int level = 1;
    // Offers waiting their turn; prompts are neither merged nor queued today, so it stays empty.
    std::queue<QteContext> qteQueue;

    // Pushes a new prompt on the tip layer (which must exist: throws without it); every offer is kept
    // in order for the battle's log.
    static void Show(Battle::ChaState* cs, const std::string& skilling, const std::string& skill, int level);
    static std::vector<QteContext>& Offers();

    // Makes the time-out wait when it is not made yet; the queue is not read.
    void Init(const std::queue<QteContext>& queue);
    void OnStart(const Engine::AnyArray& args) override;
    // A prompt uncovered again would otherwise never close: it binds its press and restarts its time-out.
    void OnResume() override;
    void AppendSkill();
    // The time-out: qteTime seconds of game time, then the prompt closes.
    Engine::Routine _Close();
    bool Enough() const { return _enough; }
    // The time-out's length in seconds, once the wait is made.
    std::optional<float> TimeOut() const { return _qteTime; }

    static void DeclareFields(Engine::FieldList<QTEPanel>& f) {
        f.Add("cardView", &QTEPanel::cardView).Add("draggable", &QTEPanel::draggable);
    }

protected:
    void OnDisable() override;

private:
    void SetCard();
    void BindPress();
    void UnbindPress();
    void StartTimeOut();
    void MakeTimeOutWait();
    bool PayableByBody() const;

    // Made once per prompt, on its first start, and kept.
    std::optional<Engine::RoutineDetail::WaitAwaiter> _qteWait;
    std::optional<float> _qteTime;
    bool _enough = false;
};
