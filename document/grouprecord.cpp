#include "document/grouprecord.h"

#include "document/sociometrictest.h"
#include "model/socioerror.h"

GroupSettings GroupRecord::Load(const SociometricTest& test)
{
    return SocioError::Guard("DGroupRecord::Load()",
                             [&]
                             {
                                 const std::optional<QByteArray> data = test.tags.Get(kTag);
                                 return data ? GroupSettings::FromBytes(*data, test.subjects.Count()) : GroupSettings();
                             });
}

void GroupRecord::Store(SociometricTest& test, const GroupSettings& settings, bool byUser)
{
    SocioError::Guard("DGroupRecord::Store()",
                      [&]
                      {
                          if (!test.tags.Get(kTag) && settings == GroupSettings())
                              return;
                          test.tags.Set(kTag, settings.ToBytes(), byUser);
                      });
}
