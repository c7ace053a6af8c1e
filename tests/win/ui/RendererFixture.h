// A test with COM and a renderer of its own, drawing pages offscreen; page images go
// to the page-shots folder of the test's working folder.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "ui/RendererWin.h"

namespace corvane::testing {

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    renderer_ = std::make_unique<Renderer>();
    CreateDirectoryW(L"page-shots", nullptr);
  }
  void TearDown() override {
    renderer_.reset();
    CoUninitialize();
  }

  std::unique_ptr<Renderer> renderer_;
};

}  // namespace corvane::testing
