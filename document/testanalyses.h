#pragma once

#include "bargraph/bargraph.h"
#include "metrictable/metrictable.h"
#include "model/testfilesection.h"
#include "picture/analysisdata.h"
#include "sociogram/sociogramanalysis.h"
#include "targetdiagram/targetdiagram.h"

class FileStream;

// The analyses component of the test: what the analyses count from, and the
// four analyses with their options, stored in slot 4 of the test file.
class TestAnalyses : public AnalysisData
{
public:
    TestAnalyses(ChoiceMatrix& choices, TestQuestions& questions, TestSubjects& subjects);
    TestAnalyses(const TestAnalyses&) = delete;
    TestAnalyses& operator=(const TestAnalyses&) = delete;

    bool IsChangedByUser() const;
    void ToFile(FileStream& stream);
    // Version 1 sections lack the metric table order.
    void FromFile(FileStream& stream, qint32 version);
    // Copies every option, with its change state, from another document's
    // analyses; the references to this document's siblings stay.
    void TakeData(const TestAnalyses& other);

private:
    TestFileSection section_{4};

public:
    BarGraph bar;
    TargetDiagram target;
    SociogramAnalysis sociogram;
    MetricTable metrics;
};
