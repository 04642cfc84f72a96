#pragma once

#include "picture/listedsubject.h"
#include "picture/rankweighting.h"

#include <vector>

class DDesi;
class DQues;
class DSubj;

// What every analysis counts from: the test's answers, questions and
// subjects, the list of subjects an analysis orders for its picture, and how
// a choice is scored. The analyses component holds it for all four, so that
// an analysis needs nothing of the component above it.
class AnalysisData
{
public:
    AnalysisData(DDesi& desi, DQues& ques, DSubj& subj) : desi_(desi), ques_(ques), subj_(subj) {}
    AnalysisData(const AnalysisData&) = delete;
    AnalysisData& operator=(const AnalysisData&) = delete;

    // The document's siblings the analyses count from.
    DDesi& Desi() const { return desi_; }
    DQues& Ques() const { return ques_; }
    DSubj& Subj() const { return subj_; }

    // Refilled by each analysis when it prepares its picture; the entries
    // refer to subject records and are valid until the subject list is resized.
    std::vector<DGraphListSubj>& ListedSubjects() { return listed_; }
    const std::vector<DGraphListSubj>& ListedSubjects() const { return listed_; }

private:
    DDesi& desi_;
    DQues& ques_;
    DSubj& subj_;
    std::vector<DGraphListSubj> listed_;

public:
    // Scores of the bar graph and the metric table; kept in the tagged
    // section (by DTest), not in the analyses' section.
    DGraphWeight weight;
};
