/*
 * Gives the boot tests a deployment whose modules are small signed libraries, and helpers that
 * step the world until a log line or a dialog appears. The modules are published when the fixture
 * is built; the client starts only with Boot or StartClient, so a test can change files and
 * replies before that.
 */
#pragma once

#include "engine/scene/search.h"
#include "framework/startup/screens/message_box_dialog.h"
#include "support/boot/deployment.h"
#include "support/pointer.h"
#include "support/world.h"

/// The sample's content and servers, with the small modules of fixtures/ in place of its game.
class BootFixture : public Testing::World {
protected:
    using ModuleFiles = std::map<std::string, Engine::Bytes>;

    BootFixture() { deployment.PublishModules("27", Modules()); }

    static std::string Library(const std::string& module) { return MODULE_FOLDER "/libboot_" + module + ".so"; }

    static ModuleFiles Modules(const std::string& logic = "Hotfix1") {
        return {{"PBStruct_dll", Testing::Deployment::Signed("PBStruct_dll", Library("PBStruct"))},
                {"Database_dll", Testing::Deployment::Signed("Database_dll", Library("Database"))},
                {"Hotfix_dll", Testing::Deployment::Signed("Hotfix_dll", Library(logic))}};
    }

    // Waits for at least `times` lines in total, counting those logged before the call.
    void StepUntilLogged(const std::string& text, int times = 1) {
        StepUntil([&] { return log.Count(text) >= times; });
    }

    void Boot() {
        deployment.StartClient();
        StepUntilLogged("started Hotfix1");
    }

    /// Waits for the one message box, and gives its text.
    static std::string AwaitDialog() {
        StepUntil([] { return !Dialogs().empty(); });
        EXPECT_EQ(Dialogs().size(), 1u);
        return Dialogs().front()->MessageText->GetText();
    }

    // Taps the last dialog found, so with several open, repeated calls work from the back to the
    // front.
    static void ConfirmDialog() { Testing::Tap(Dialogs().back()->ConfirmButton->Owner()); }

    static std::vector<Engine::Ref<Framework::utils::MessageBoxDialog>> Dialogs() {
        return Engine::FindComponents<Framework::utils::MessageBoxDialog>();
    }

    Testing::Deployment deployment{data};
};
