#pragma once

#include "calculations/morph/IVertexChain.h"
#include "calculations/profile/ThProfileDefinition.h"

#include <memory>

namespace QDX::Calculations::Morph
{

/// A theoretical profile as a chain of vertices: its first point, then the end of every segment.
class ThProfileVertexAdapter : public IVertexChain
{
public:
    explicit ThProfileVertexAdapter(std::shared_ptr<const ThProfileDefinition> profile);

    int count() const override;
    bool getPoint(int index, double& x, double& y, double& radius) const override;

private:
    std::shared_ptr<const ThProfileDefinition> m_profile;
};

} // namespace QDX::Calculations::Morph
