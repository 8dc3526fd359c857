#pragma once
// Where a form or control keeps its remembered values: an ini file or the registry.

namespace quarel::ui {

enum class TPersistensType { ptIniFile, ptRegistry };

}  // namespace quarel::ui
