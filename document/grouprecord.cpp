#include "document/grouprecord.h"

#include "document/sociometrictest.h"
#include "model/socioerror.h"

DGroupSettings DGroupRecord::Load(const DTest& test)
{
    return EError::Guard("DGroupRecord::Load()",
                         [&]
                         {
                             const std::optional<QByteArray> data = test.tags.Get(kTag);
                             return data ? DGroupSettings::FromBytes(*data, test.subj.Count()) : DGroupSettings();
                         });
}

void DGroupRecord::Store(DTest& test, const DGroupSettings& settings, bool byUser)
{
    EError::Guard("DGroupRecord::Store()",
                  [&]
                  {
                      if (!test.tags.Get(kTag) && settings == DGroupSettings())
                          return;
                      test.tags.Set(kTag, settings.ToBytes(), byUser);
                  });
}
