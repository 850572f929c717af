#pragma once

namespace jsonvelmora {

// The wizard's steps, in the order the user meets them: the step list's rows
// and the step panels follow this order.
enum class WizardStep { Source, Structure, Naming, Code };

}  // namespace jsonvelmora
