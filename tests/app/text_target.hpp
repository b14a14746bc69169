// A software target of a given size with the game's fonts, for tests that draw text.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/font.hpp"

namespace dawn::app {

class TextTarget : public ::testing::Test {
  protected:
    TextTarget(int w, int h) : w_(w), h_(h) {}
    void SetUp() override {
        std::string error;
        fonts = FontLibrary::open(error);
        ASSERT_TRUE(fonts) << error;
        surface = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    std::unique_ptr<FontLibrary> fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

  private:
    int w_, h_;
};

}  // namespace dawn::app
