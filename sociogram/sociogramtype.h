#pragma once

#include "picture/analysisoption.h"

// Acceptance (0) or rejection (1) sociogram.
class SociogramType : public AnalysisOption
{
public:
    SociogramType() : AnalysisOption(kTextIds, "DGraphSocType::Draw()", "DGraphSocType::Update()") {}

    bool IsPositive() const { return GetValue() == 0; }

private:
    static constexpr int kTextIds[] = {24120, 24130};
};
