// The device's disk failing under the store, from a script:
//   disk fail OP ERROR [TIMES]   the store's OP reports ERROR (every time, or the next TIMES times)
//   disk heal                    the disk works again
// OP: open-read, read, open-write, write, flush, folder-flush, rename. ERROR: EIO, EMFILE,
// ENOSPC, EACCES, ENOMEM, EROFS, ... The disk belongs to the device: it outlives restart and
// crash, so a script can make the next start fail to read.
#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/value_text.h"
#include "platform/core/reflection.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_device.h"

namespace hf {

namespace {

std::string CheckDisk(const DriverArgs& args) {
  if (args.size() == 1 && args[0] == "heal") return "";
  if (args.size() < 3 || args.size() > 4 || args[0] != "fail") return "disk takes fail OP ERROR [TIMES] or heal";
  if (!store::FileOpNamed(args[1]))
    return "\"" + args[1] + "\" is not one of open-read, read, open-write, write, flush, folder-flush, rename";
  if (!store::ErrnoNamed(args[2])) return "\"" + args[2] + "\" is not an error the disk can report (EIO, ENOSPC, ...)";
  int times = 0;
  if (args.size() == 4 && (!ParseIntText(args[3], times) || times < 1))
    return "TIMES is a whole number above 0, not \"" + args[3] + "\"";
  return "";
}

std::string RunDisk(DriverContext& ctx, const DriverArgs& args) {
  // A write still in flight meets the disk as it was: the change lands between two saves.
  ctx.engine().store().Flush();
  auto& faults = *ctx.session().device().Get<StoreDisk>().faults;
  if (args[0] == "heal") {
    faults.Clear();
    return "";
  }
  int times = -1;
  if (args.size() == 4) ParseIntText(args[3], times);
  faults.Fail(*store::FileOpNamed(args[1]), *store::ErrnoNamed(args[2]), times);
  return "";
}

}  // namespace

void RegisterDiskExtension() { RegisterDriverCommand("disk", RunDisk, CheckDisk); }

}  // namespace hf
