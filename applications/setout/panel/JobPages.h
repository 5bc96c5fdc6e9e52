#pragma once

#include "applications/setout/panel/CSetoutDlgJobBase.h"

// The pages of the measuring panel of setting-out.
namespace QDXApplications
{

/// The deviations of the two values that the job holds fast, and the third as measured.
class CSetoutDlgJob1 : public CSetoutDlgJobBase
{
public:
    using CSetoutDlgJobBase::CSetoutDlgJobBase;

private:
    void OnInit() override;
    /// Throws std::runtime_error for a job type outside the enumeration.
    void showControlsByJobType();
};

/// The measured point in the job's own terms.
class CSetoutDlgJob2 : public CSetoutDlgJobBase
{
public:
    using CSetoutDlgJobBase::CSetoutDlgJobBase;

private:
    void OnInit() override;
};

/// The measured point in the grid.
class CSetoutDlgJob3 : public CSetoutDlgJobBase
{
public:
    using CSetoutDlgJobBase::CSetoutDlgJobBase;

private:
    void OnInit() override;
};

} // namespace QDXApplications
