#pragma once

#include "document/taggedsection.h"
#include "groups/groupsettings.h"

class SociometricTest;

// The working-group settings stored with the test, as one record of the
// tagged section. A test without the record has the default settings.
class GroupRecord
{
public:
    static constexpr quint32 kTag = TaggedSection::Tag("GRPS");

    static GroupSettings Load(const SociometricTest& test);
    // Settings equal to what the test holds change nothing; the defaults of
    // a test without the record are not written.
    static void Store(SociometricTest& test, const GroupSettings& settings, bool byUser);
};
