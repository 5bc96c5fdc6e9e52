/*
 * Gives typed access to the record of one position: a flag, a position number, a sight direction
 * and nine decimal values. A setter and its getter meet only through a shared key constant, and
 * both go through the write and read inherited from the base. The class adds no data members of
 * its own. Since initDefaults uses the same setters, a record that it has filled holds a value
 * under every key before the real ones are set.
 */
#pragma once

#include "data/job/RecordAccessor.h"

namespace QDXApplicationsData
{

/// Where the instrument of a position stood in the cross-section.
class CTalveroApplResPosXYAccessor : public RecordAccessor
{
public:
    static constexpr const char* c_szNAME = "QDXApplicationsTalveroPosXYInfo";

    using RecordAccessor::RecordAccessor;

    const char* GetAccessorName() const override { return c_szNAME; }

    // Writes all twelve keys, so whatever was set before is lost. Call it ahead of the setters,
    // not after them.
    void initDefaults()
    {
        set2Axis(false);
        // The same kNoNumber is the fallback of getPosNr, so a defaulted record and one without
        // the key read alike.
        setPosNr(kNoNumber);
        // The getter passes no fallback of its own, unlike getPosNr, so the kUnknown that a reader
        // sees comes from this write.
        setSightDirection(kUnknown);
        setStationing(0.0);
        setX1(0.0);
        setY1(0.0);
        setSlp1(0.0);
        setX2(0.0);
        setY2(0.0);
        setSlp2(0.0);
        setBaseHz(0.0);
        setLongSlp(0.0);
    }

    bool get2Axis() const { return read<bool>(c_szKEY_2Axis); }
    int getPosNr() const { return read<int>(c_szKEY_PosNr, kNoNumber); }
    StringC getSightDirection() const { return read<StringC>(c_szKEY_SightDir); }
    double getStationing() const { return read<double>(c_szKEY_Stationing); }
    double getX1() const { return read<double>(c_szKEY_X1); }
    double getY1() const { return read<double>(c_szKEY_Y1); }
    double getSlp1() const { return read<double>(c_szKEY_Slope1); }
    double getX2() const { return read<double>(c_szKEY_X2); }
    double getY2() const { return read<double>(c_szKEY_Y2); }
    double getSlp2() const { return read<double>(c_szKEY_Slope2); }
    double getBaseHz() const { return read<double>(c_szKEY_BaseHz); }
    double getLongSlp() const { return read<double>(c_szKEY_LongSlp); }

    void set2Axis(bool value) { write(c_szKEY_2Axis, value); }
    void setPosNr(int value) { write(c_szKEY_PosNr, value); }
    void setSightDirection(const StringC& value) { write(c_szKEY_SightDir, value); }
    void setStationing(double value) { write(c_szKEY_Stationing, value); }
    void setX1(double value) { write(c_szKEY_X1, value); }
    void setY1(double value) { write(c_szKEY_Y1, value); }
    void setSlp1(double value) { write(c_szKEY_Slope1, value); }
    void setX2(double value) { write(c_szKEY_X2, value); }
    void setY2(double value) { write(c_szKEY_Y2, value); }
    void setSlp2(double value) { write(c_szKEY_Slope2, value); }
    void setBaseHz(double value) { write(c_szKEY_BaseHz, value); }
    void setLongSlp(double value) { write(c_szKEY_LongSlp, value); }

private:
    // Values are found again by these texts, so changing one cuts the getter off from values
    // written under the old text.
    static constexpr const char* c_szKEY_2Axis = "Is2Axis";
    static constexpr const char* c_szKEY_PosNr = "PosNumber";
    static constexpr const char* c_szKEY_SightDir = "SightDirection";
    static constexpr const char* c_szKEY_Stationing = "Stationing";
    static constexpr const char* c_szKEY_X1 = "X1";
    static constexpr const char* c_szKEY_Y1 = "Y1";
    static constexpr const char* c_szKEY_Slope1 = "Slope1";
    static constexpr const char* c_szKEY_X2 = "X2";
    static constexpr const char* c_szKEY_Y2 = "Y2";
    static constexpr const char* c_szKEY_Slope2 = "Slope2";
    static constexpr const char* c_szKEY_BaseHz = "BaseHz";
    static constexpr const char* c_szKEY_LongSlp = "LongSlp";
};

} // namespace QDXApplicationsData
