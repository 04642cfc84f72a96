#include "document/testanalyses.h"

#include "model/filestream.h"
#include "model/socioerror.h"

TestAnalyses::TestAnalyses(ChoiceMatrix& choices, TestQuestions& questions, TestSubjects& subjects)
    : AnalysisData(choices, questions, subjects), bar(*this), target(*this), metrics(*this, target)
{
    sociogram.Init(*this);
}

bool TestAnalyses::IsChangedByUser() const
{
    return SocioError::Guard("DGraph::IsChangedByUser()",
                             [&]
                             {
                                 return bar.IsChangedByUser() || target.IsChangedByUser() ||
                                        sociogram.IsChangedByUser() || metrics.IsChangedByUser() ||
                                        weight.IsChangedByUser();
                             });
}

void TestAnalyses::ToFile(FileStream& stream)
{
    SocioError::Guard("DGraph::ToFile()",
                      [&]
                      {
                          section_.PositionToFile(stream);
                          bar.ToFile(stream);
                          target.ToFile(stream);
                          sociogram.ToFile(stream);
                          metrics.ToFile(stream);
                      });
}

void TestAnalyses::FromFile(FileStream& stream, qint32 version)
{
    SocioError::Guard("DGraph::FromFile()",
                      [&]
                      {
                          section_.PositionFromFile(stream);
                          bar.FromFile(stream);
                          target.FromFile(stream);
                          sociogram.FromFile(stream);
                          metrics.FromFile(stream, version);
                      });
}

void TestAnalyses::TakeData(const TestAnalyses& other)
{
    SocioError::Guard("DGraph::TakeData()",
                      [&]
                      {
                          bar.TakeData(other.bar);
                          target.TakeData(other.target);
                          sociogram.TakeData(other.sociogram);
                          metrics.TakeData(other.metrics);
                          weight.TakeData(other.weight);
                      });
}
