#pragma once

#include <array>

namespace SDI
{

/// Grid coordinates in metres.
class CoordinateC
{
public:
    CoordinateC() = default;
    CoordinateC(double east, double north, double height) : m_east(east), m_north(north), m_height(height) {}

    double GetEast() const { return m_east; }
    double GetNorth() const { return m_north; }
    double GetHeight() const { return m_height; }
    void SetEast(double east) { m_east = east; }
    void SetNorth(double north) { m_north = north; }
    void SetHeight(double height) { m_height = height; }

    friend bool operator==(const CoordinateC&, const CoordinateC&) = default;

private:
    double m_east = 0.0;
    double m_north = 0.0;
    double m_height = 0.0;
};

/// Where a point's coordinates come from.
enum class PointClass
{
    None = 0,
    Control = 1,
    Measured = 2,
    Reference = 3
};

/// The class of a point (value A), and two codes that are kept for the office.
class PointClassC
{
public:
    PointClassC() = default;
    explicit PointClassC(PointClass valueA, int valueB = 0, int valueC = 0)
        : m_valueA(valueA), m_valueB(valueB), m_valueC(valueC)
    {
    }

    PointClass GetValue() const { return m_valueA; }
    int GetValueB() const { return m_valueB; }
    int GetValueC() const { return m_valueC; }

    friend bool operator==(const PointClassC&, const PointClassC&) = default;

private:
    PointClass m_valueA = PointClass::None;
    int m_valueB = 0;
    int m_valueC = 0;
};

/// The upper triangle of the covariance of east, north and height, row by row.
using CovarianceC = std::array<double, 6>;

/// How good a point's coordinates are. Kept for the office; all zero unless set.
class PointQualityC
{
public:
    double GetPlanValue() const { return m_plan; }
    double GetHeightValue() const { return m_height; }
    const CovarianceC& GetCovariance() const { return m_covariance; }
    int GetKind() const { return m_kind; }

    void SetValues(double plan, double height)
    {
        m_plan = plan;
        m_height = height;
    }
    void SetCovariance(const CovarianceC& covariance) { m_covariance = covariance; }
    void SetKind(int kind) { m_kind = kind; }

    friend bool operator==(const PointQualityC&, const PointQualityC&) = default;

private:
    double m_plan = 0.0;
    double m_height = 0.0;
    CovarianceC m_covariance{};
    int m_kind = 0;
};

/// Coordinates with their class and quality. The four properties and the flag are codes that are kept for the office.
class PointC
{
public:
    PointC() = default;
    explicit PointC(const CoordinateC& coordinate, const PointClassC& classRecord = {})
        : m_coordinate(coordinate), m_class(classRecord)
    {
    }

    /// A point that an application has computed to measure from: class (3, 1, 2), property A 15, property D 10.
    static PointC Reference(const CoordinateC& coordinate)
    {
        constexpr int kClassValueB = 1;
        constexpr int kClassValueC = 2;
        constexpr int kPropertyA = 15;
        constexpr int kPropertyD = 10;

        PointC point(coordinate, PointClassC(PointClass::Reference, kClassValueB, kClassValueC));
        point.SetPropertyA(kPropertyA);
        point.SetPropertyD(kPropertyD);
        return point;
    }

    CoordinateC GetCoordinate() const { return m_coordinate; }
    PointClassC GetClassRecord() const { return m_class; }
    const PointQualityC& GetQualityRecord() const { return m_quality; }
    PointQualityC& GetQualityRecord() { return m_quality; }
    int GetPropertyA() const { return m_propertyA; }
    int GetPropertyB() const { return m_propertyB; }
    int GetPropertyC() const { return m_propertyC; }
    int GetPropertyD() const { return m_propertyD; }
    int GetFlag() const { return m_flag; }

    void SetCoordinate(const CoordinateC& coordinate) { m_coordinate = coordinate; }
    void SetClassRecord(const PointClassC& classRecord) { m_class = classRecord; }
    void SetPropertyA(int value) { m_propertyA = value; }
    void SetPropertyB(int value) { m_propertyB = value; }
    void SetPropertyC(int value) { m_propertyC = value; }
    void SetPropertyD(int value) { m_propertyD = value; }
    void SetFlag(int flag) { m_flag = flag; }

    friend bool operator==(const PointC&, const PointC&) = default;

private:
    CoordinateC m_coordinate;
    PointClassC m_class;
    PointQualityC m_quality;
    int m_propertyA = 0;
    int m_propertyB = 0;
    int m_propertyC = 0;
    int m_propertyD = 0;
    int m_flag = 0;
};

} // namespace SDI
