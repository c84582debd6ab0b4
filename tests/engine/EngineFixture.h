// A small test world: an engine with a top-level node, the log captured, and helpers to step
// frames on the fixed 1/60 s clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    listener_ = eng::AddLogListener([this](const std::string& message, const std::string& stack) {
      logged.push_back(message);
      stacks.push_back(stack);
    });
    engine.scene.FinishLoading();
  }
  ~EngineFixture() override { eng::RemoveLogListener(listener_); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60.0f);
  }

  eng::Engine engine;
  eng::Node& root = engine.scene.Create<eng::Node>(nullptr, "root");
  std::vector<std::string> trace;
  std::vector<std::string> logged;
  std::vector<std::string> stacks;

 private:
  int listener_ = 0;
};
