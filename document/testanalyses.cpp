#include "document/testanalyses.h"

#include "model/filestream.h"
#include "model/socioerror.h"

DGraph::DGraph(DDesi& desi, DQues& ques, DSubj& subj)
    : AnalysisData(desi, ques, subj), bar(*this), tar(*this), met(*this, tar)
{
    soc.Init(*this);
}

bool DGraph::IsChangedByUser() const
{
    return EError::Guard("DGraph::IsChangedByUser()",
                         [&]
                         {
                             return bar.IsChangedByUser() || tar.IsChangedByUser() || soc.IsChangedByUser() ||
                                    met.IsChangedByUser() || weight.IsChangedByUser();
                         });
}

void DGraph::ToFile(DFileStream& stream)
{
    EError::Guard("DGraph::ToFile()",
                  [&]
                  {
                      sec_.PositionToFile(stream);
                      bar.ToFile(stream);
                      tar.ToFile(stream);
                      soc.ToFile(stream);
                      met.ToFile(stream);
                  });
}

void DGraph::FromFile(DFileStream& stream, qint32 version)
{
    EError::Guard("DGraph::FromFile()",
                  [&]
                  {
                      sec_.PositionFromFile(stream);
                      bar.FromFile(stream);
                      tar.FromFile(stream);
                      soc.FromFile(stream);
                      met.FromFile(stream, version);
                  });
}

void DGraph::TakeData(const DGraph& other)
{
    EError::Guard("DGraph::TakeData()",
                  [&]
                  {
                      bar.TakeData(other.bar);
                      tar.TakeData(other.tar);
                      soc.TakeData(other.soc);
                      met.TakeData(other.met);
                      weight.TakeData(other.weight);
                  });
}
