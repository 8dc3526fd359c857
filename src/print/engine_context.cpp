/*
 * Keeps the engine's shared state in one object, built on the first call of EngineContext. The
 * printer object is made lazily and refers to the installed printer system, so it is dropped
 * before that system is replaced.
 */
#include "print/engine_context.h"

namespace quarel::print {
namespace {

// Stands in when no reader is installed; width and height stay untouched.
class TNoPictures : public TPictureReader {
 public:
  bool PictureSize(const std::string&, std::int32_t&, std::int32_t&) override { return false; }
};

}  // namespace

TPrintEngineContext::TPrintEngineContext()
    : system_(std::make_unique<TNoPrinterSystem>()), pictures_(std::make_unique<TNoPictures>()) {}

TPrintEngineContext::~TPrintEngineContext() { printer_.reset(); }

TKWPrinter& TPrintEngineContext::Printer() {
  if (!printer_) printer_ = std::make_unique<TKWPrinter>(*system_);
  return *printer_;
}

void TPrintEngineContext::InstallPrinterSystem(std::unique_ptr<TPrinterSystem> system) {
  // Must come before the assignment, which destroys the old system.
  printer_.reset();
  system_ = system ? std::move(system) : std::make_unique<TNoPrinterSystem>();
}

TPictureReader& TPrintEngineContext::Pictures() { return *pictures_; }

void TPrintEngineContext::InstallPictureReader(std::unique_ptr<TPictureReader> reader) {
  pictures_ = reader ? std::move(reader) : std::make_unique<TNoPictures>();
}

void TPrintEngineContext::Reset() {
  // The next Printer call makes a new one on the same system.
  printer_.reset();
  Building = false;
  CurrentComponent = nullptr;
  TableDraw = {};
  RulesEnabled = true;
  RulesOn = true;
  PrintoutRunning = false;
}

TPrintEngineContext& EngineContext() {
  static TPrintEngineContext context;
  return context;
}

}  // namespace quarel::print
