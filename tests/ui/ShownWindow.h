// The window made and shown in a folder of its own, for tests that drive it as a player would.
#pragma once

#include "GameProbe.h"
#include "MainForm.h"
#include "UiTestSupport.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace vostral::test {

class TShownWindow : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<TfmMain>();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    void TearDown() override {
        // No tick of a game left running may reach a window that is going away.
        test::Probe(Form->Game).Timer().Enabled = false;
        Form->Timer->stop();
        Form.reset();
    }

    WindowFolder Folder;
    std::unique_ptr<TfmMain> Form;
};

} // namespace vostral::test
