#pragma once

#include "picture/analysisoption.h"

// How the bars of the bar graph count: 0 every choice (total selections),
// 1 every choosing subject once (subject choices).
class BarCounting : public AnalysisOption
{
public:
    BarCounting() : AnalysisOption(kTextIds, "DGraphBarType::Draw()", "DGraphBarType::Update()") {}

    bool IsViewAll() const { return GetValue() == 0; }
    bool IsViewSubject() const { return GetValue() == 1; }

private:
    static constexpr int kTextIds[] = {18130, 18140};
};
