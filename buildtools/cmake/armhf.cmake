# Cross-builds for Debian's armhf, 32-bit ARM with hard floats, from the armhf packages of Debian's multiarch. The
# preset gives clang the target; the programs run under qemu's user mode.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
# The system's linker knows only x86.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)

# The development package of yaml-cpp cannot stand beside this machine's own, so armhf/ describes its armhf library
# with the headers that the two share.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig:${CMAKE_CURRENT_LIST_DIR}/armhf)
