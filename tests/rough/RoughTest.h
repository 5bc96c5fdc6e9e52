#pragma once

#include "tests/fixture/PlugInTest.h"

namespace QDX::Testing
{

/// Knows what must hold for the job, however the instrument was treated.
class RoughTest : public PlugInTest
{
protected:
    void expectSoundJob()
    {
        using testing::IsEmpty;
        EXPECT_EQ(query("PRAGMA integrity_check"), Table{{"ok"}});
        EXPECT_THAT(query("PRAGMA foreign_key_check"), IsEmpty());
        EXPECT_THAT(query("SELECT id FROM points WHERE id GLOB 'KRB*' GROUP BY id HAVING count(*) > 1"), IsEmpty());

        // Every point has its own record, the first of a profile that of the profile, and so on.
        for (const auto& [key, ids] :
             {std::pair("PointNo", "KRB_*"), {"MeasNumber", "KRB_*_1"}, {"PosNumber", "KRB_*_1_1"}})
            EXPECT_EQ(query(StringC::Format("SELECT id FROM points WHERE id GLOB '%s'", ids).ToStdString()),
                      query(StringC::Format("SELECT point_id FROM records WHERE key = '%s'", key).ToStdString()))
                << key;
    }
};

} // namespace QDX::Testing
