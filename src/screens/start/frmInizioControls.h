#pragma once

#include "screens/common/ControlTable.h"

#include <span>

constexpr double kInizioWidth = 11910;
constexpr double kInizioHeight = 8340;

std::span<const ControlRow> frmInizioControls();
