#pragma once

#include "picture/listedsubject.h"
#include "picture/rankweighting.h"

#include <vector>

class ChoiceMatrix;
class TestQuestions;
class TestSubjects;

// What every analysis counts from: the test's answers, questions and
// subjects, the list of subjects an analysis orders for its picture, and how
// a choice is scored. The analyses component holds it for all four, so that
// an analysis needs nothing of the component above it.
class AnalysisData
{
public:
    AnalysisData(ChoiceMatrix& choices, TestQuestions& questions, TestSubjects& subjects)
        : choices_(choices), questions_(questions), subjects_(subjects)
    {
    }
    AnalysisData(const AnalysisData&) = delete;
    AnalysisData& operator=(const AnalysisData&) = delete;

    // The document's siblings the analyses count from.
    ChoiceMatrix& Choices() const { return choices_; }
    TestQuestions& Ques() const { return questions_; }
    TestSubjects& Subject() const { return subjects_; }

    // Refilled by each analysis when it prepares its picture; the entries
    // refer to subject records and are valid until the subject list is resized.
    std::vector<ListedSubject>& ListedSubjects() { return listed_; }
    const std::vector<ListedSubject>& ListedSubjects() const { return listed_; }

private:
    ChoiceMatrix& choices_;
    TestQuestions& questions_;
    TestSubjects& subjects_;
    std::vector<ListedSubject> listed_;

public:
    // Scores of the bar graph and the metric table; kept in the tagged
    // section (by SociometricTest), not in the analyses' section.
    RankWeighting weight;
};
