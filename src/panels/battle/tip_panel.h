#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/clips/animation.h"
#include "engine/base/ordered_map.h"

namespace Panels {

/// The pieces of one tip, from the component table on its root.
class TipPieces {
public:
    explicit TipPieces(const Engine::SceneObject& tip);

    /// Empty when the table has no `T` under that key.
    template <class T>
    Engine::Ref<T> Find(const std::string& key) const {
        const auto* found = table_.Find(key);
        return found != nullptr ? found->template As<T>() : nullptr;
    }

private:
    Engine::OrderedMap<std::string, Engine::Ref<Engine::Component>> table_;
};

/// Plays a script of tips over a dummy hero. Each tip is a copy of a hidden template, made when its time has come, and
/// all are removed a little after the last.
class TipPanel : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> heroGo;
    Engine::Ref<Engine::Animation> nodeAni;       ///< Its parent object is the template.
    std::shared_ptr<Engine::AnimationClip> clip;  ///< Not read.
    float forceExtraY;                            ///< How far a tip is pushed up by each later one of the same frame.
    float combosPlaySpace;                        ///< Not read.

    KAVEL_FIELDS(TipPanel, heroGo, nodeAni, clip, forceExtraY, combosPlaySpace)

    /// Starts over. Does nothing without a hero, a template or entries.
    void Play();
    void Stop();
    /// Removes the tips that show and forgets those to come.
    void Clear();

protected:
    struct Entry {
        float time;
        int combosIndex;
        Engine::Vector2 offset;  ///< From the hero.
        std::function<void(const TipPieces&)> fill;
    };

    struct Script {
        std::string nameFormat;  ///< Takes an entry's place among those still pending, from 1.
        bool isLeft = true;
        int posIndex = 0;
        float waitTime = 0;    ///< From the last tip to the end of the run.
        float columnPush = 0;  ///< How far the other combo columns move up in a frame that adds tips.
        std::vector<Entry> entries;
    };

    TipPanel(float forceExtraY, float combosPlaySpace) : forceExtraY(forceExtraY), combosPlaySpace(combosPlaySpace) {}

    /// A run works on its own copy of the settings.
    virtual Script MakeScript() const = 0;
    virtual void OnHeroPlaced() {}

    void Start() override;

private:
    using Tips = std::vector<Engine::Ref<Engine::RectTransform>>;

    void Update() override;
    void OnGui() override;

    Engine::Ref<Engine::SceneObject> TipTemplate() const;
    void ShowDueEntries();
    Engine::Ref<Engine::RectTransform> Show(const Entry& entry, int number);

    Script script_;                ///< Its entries are the pending ones.
    std::map<int, Tips> columns_;  ///< By combo index.
    float playTime_ = 0;
    bool isPlay_ = false;
};

}  // namespace Panels
