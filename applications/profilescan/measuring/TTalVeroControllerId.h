#pragma once

namespace QDXApplications
{

/// The ids under which the controllers of profile scanning run as children.
struct TTalVeroControllerId
{
    enum Type : int
    {
        MeasController = 1,
        SetupController = 3,
        Reevaluation = 99 ///< Under the measuring controller
    };
};

} // namespace QDXApplications
