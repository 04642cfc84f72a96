#pragma once

#include "picture/analysisdata.h"
#include "bargraph/bargraph.h"
#include "metrictable/metrictable.h"
#include "sociogram/sociogramanalysis.h"
#include "targetdiagram/targetdiagram.h"
#include "model/testfilesection.h"

class DFileStream;

// The analyses component of the test: what the analyses count from, and the
// four analyses with their options, stored in slot 4 of the test file.
class DGraph : public AnalysisData
{
public:
    DGraph(DDesi& desi, DQues& ques, DSubj& subj);
    DGraph(const DGraph&) = delete;
    DGraph& operator=(const DGraph&) = delete;

    bool IsChangedByUser() const;
    void ToFile(DFileStream& stream);
    // Version 1 sections lack the metric table order.
    void FromFile(DFileStream& stream, qint32 version);
    // Copies every option, with its change state, from another document's
    // analyses; the references to this document's siblings stay.
    void TakeData(const DGraph& other);

private:
    DFileKalCirSec sec_{4};

public:
    DGraphBar bar;
    DGraphTar tar;
    DGraphSoc soc;
    DGraphMet met;
};
