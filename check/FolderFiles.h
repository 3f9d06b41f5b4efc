// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Geometry.h"

#include <string>
#include <vector>

// What the device asks of one of the files in its asset folders.
struct FolderFile {
    enum Kind { Picture, FrontFace, BackFace, Cue };

    std::string relativePath; // as AssetPath takes it
    Kind kind;
    // A picture's place in the window, at the design size of the control that shows it (pixels).
    platform::Rect place;
};

// Every file the device reads from its asset folders, each once, folder by folder.
std::vector<FolderFile> FolderFiles();

// Where a control of the device window lies once the load sequence has placed it, at its design size (pixels).
platform::Rect ControlPixels(const char* name, int index = -1);
