#pragma once

#include <vector>

#include "framework/battle/timing/g_comp.h"

/// Works through a list of timed entries, anew after each enable. The clock stops once all are done.
class GSchedule : public GComp {
protected:
    void OnEnable() override;

    virtual std::size_t EntryCount() const = 0;
    /// Carries the entry out if it is due. False while it still waits.
    virtual bool TryEntry(std::size_t index) = 0;

private:
    void Update() override;

    std::vector<bool> done_;
};

/// Switches components at set times.
class GComponentSchedule : public GSchedule {
public:
    struct ActiveInfo {
        Engine::Ref<Engine::SceneObject> obj;  ///< Only carried, as `coms` is.
        Engine::Ref<Engine::Component> com;
        std::vector<Engine::Ref<Engine::Component>> coms;
        float time = 0;

        KAVEL_FIELDS(ActiveInfo, obj, com, coms, time)
    };

    std::vector<ActiveInfo> infos;

    KAVEL_FIELDS(GComponentSchedule, infos)

protected:
    explicit GComponentSchedule(bool switchTo) : switchTo_(switchTo) {}

private:
    std::size_t EntryCount() const override { return infos.size(); }
    bool TryEntry(std::size_t index) override;

    bool switchTo_;
};

/// Disables the listed components, then enables each at its time.
class GActiveComs : public GComponentSchedule {
public:
    GActiveComs() : GComponentSchedule(true) {}

private:
    void OnEnable() override;
};

/// Disables each listed component at its time.
class GDisActiveComs : public GComponentSchedule {
public:
    GDisActiveComs() : GComponentSchedule(false) {}
};

/// Switches the listed objects off, then each on at its time.
class GActiveObjs : public GSchedule {
public:
    struct ActiveInfo {
        Engine::Ref<Engine::SceneObject> obj;
        float time = 0;

        KAVEL_FIELDS(ActiveInfo, obj, time)
    };

    std::vector<ActiveInfo> infos;

    KAVEL_FIELDS(GActiveObjs, infos)

private:
    void OnEnable() override;
    std::size_t EntryCount() const override { return infos.size(); }
    bool TryEntry(std::size_t index) override;
};
