#!/usr/bin/env python3
"""Writes small_mesh.bin, the damaged-mesh blob of the small mesh built in mesh_golden_test.cpp,
laid out field by field from the file format's table (independently of the C++ codec)."""
import struct
from pathlib import Path

out = bytearray()
u8 = lambda v: out.extend(struct.pack("<B", v))
i32 = lambda v: out.extend(struct.pack("<i", v))
f32 = lambda *vs: out.extend(struct.pack("<%df" % len(vs), *vs))


def text(s):
    data = s.encode("utf-8")
    n = len(data)
    while n >= 0x80:
        u8((n & 0x7F) | 0x80)
        n >>= 7
    u8(n)
    out.extend(data)


vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
out.extend(b"Mesh")           # magic 0x6873654D
i32(len(vertices))            # n
i32(3)                        # submesh count (the middle one is empty)
for v in vertices:
    f32(*v)

u8(1); text("Body")                                      # name
u8(2)                                                    # normals
for _ in vertices:
    f32(0, 0, -1)
u8(3)                                                    # tangents
for _ in vertices:
    f32(1, 0, 0, -1)
u8(4)                                                    # colours, r g b a
for c in [(255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (10, 20, 30, 40)]:
    out.extend(bytes(c))
u8(5)                                                    # bone weights: (index, weight) x 4
for i in range(4):
    for bone, weight in [(i, 0.5), (i + 1, 0.25), (i + 2, 0.25), (0, 0)]:
        i32(bone); f32(weight)
u8(6); u8(2)                                             # UV set 0, dimension 2
for v in vertices:
    f32(v[0], v[1])
u8(7); u8(3)                                             # UV set 1, dimension 3 (one z = 0.5)
for i, v in enumerate(vertices):
    f32(v[0], v[1], 0.5 if i == 2 else 0)
u8(8); u8(4)                                             # UV set 2, dimension 4 (one w = 1)
for i, v in enumerate(vertices):
    f32(v[0], v[1], 0, 1 if i == 1 else 0)
u8(10); u8(0); i32(6); u8(1)                             # submesh 0: triangles, 6 byte indices
out.extend(bytes([0, 1, 2, 0, 2, 3]))
u8(10); u8(3); i32(2); u8(1)                             # submesh 2 (1 is empty): lines
out.extend(bytes([3, 1]))
u8(11); i32(1)                                           # one bind pose, rows m00 m01 ... m33
f32(1, 0, 0, 2,
    0, 1, 0, 3,
    0, 0, 1, 4,
    0, 0, 0, 1)
u8(12); text("Dent"); i32(1)                             # blend shape, one frame
f32(100)
for i in range(4):
    f32(0, 0, 0.25 * i)    # delta vertex
    f32(0, 0, 0)           # delta normal
    f32(0, 0, 0)           # delta tangent
u8(0)                                                    # end

Path(__file__).with_name("small_mesh.bin").write_bytes(out)
print(len(out), "bytes")
