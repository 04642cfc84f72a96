#pragma once

#include "bargraph/barcounting.h"
#include "bargraph/barorder.h"
#include "bargraph/barscale.h"
#include "picture/listedsubject.h"

class FileStream;
class AnalysisData;
class ListedSubject;
class SubjectList;
class QImage;

// The bar graph: for every subject a box on the middle line, a green bar of
// the acceptances it received above it and a red bar of the rejections below.
// Holds the three options of the picture; BarGraphPainter paints it.
class BarGraph final : public SubjectOrder
{
public:
    explicit BarGraph(AnalysisData& analyses);
    BarGraph(const BarGraph&) = delete;
    BarGraph& operator=(const BarGraph&) = delete;

    AnalysisData& Analysis() const { return analyses_; }

    // Counts the acceptances and rejections every subject received through
    // the questions selected for the bar graph (by the type's rule) into the
    // subject records, then refills the analyses' subject list in the order
    // the order option asks for.
    void Prepare(SubjectList& subjects);

    // The bar graph's sort rule over the counts Prepare left in the records
    // (nothing is counted here). 50020 "ListedSubject::operator<()" for an
    // order value outside 0..2.
    bool Less(const ListedSubject& a, const ListedSubject& b) const override;

    bool IsChangedByUser() const;
    // The bar graph block of the analyses section: type, order, scale.
    void ToFile(FileStream& stream);
    void FromFile(FileStream& stream);
    // Copies the options with their change states.
    void TakeData(const BarGraph& other);

    BarCounting type;
    BarOrder order;
    BarScale scale;

private:
    AnalysisData& analyses_;
};
