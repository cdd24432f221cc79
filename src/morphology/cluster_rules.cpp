#include "morphology/cluster_rules.h"

namespace kv {

namespace {

// Each text is stored as literals joined end to end; where two meet, two
// full stops stand together, which no probe can match.
constexpr std::string_view ImpermissibleLiterals[5][2] = {
    {".bb.bc.bf.bx.bk.bp.bs.bt.cb.cc.cd.cg.cx.cj.cs.cv.cz.",
     ".dc.dd.df.dx.dk.dp.ds.dt.fb.fd.ff.fg.fj.fv.fz."},
    {".gc.gf.gg.gx.gk.gp.gs.gt.jc.jf.jx.jj.jk.jp.js.jt.jz.", ".kb.kd.kg.kx.kj.kk.kv.kz."},
    {".ll.mm.mz.nn.pb.pd.pg.pj.pp.pv.pz.", ".rr.sb.sc.sd.sg.sj.ss.sv.sz."},
    {".tb.td.tg.tj.tt.tv.tz.vc.vf.vx.vk.vp.vs.vt.vv.", ".xb.xc.xd.xg.xx.xj.xk.xv.xz."},
    {".zc.zf.zx.zj.zk.zp.zs.zt.zz.", ".ndj.ndz.ntc.nts."},
};

// Only the last literal closes itself; each one before is closed by the
// opening full stop of the next.
constexpr std::string_view InitialLiterals[5] = {
    ".bl.br.cf.ck.cl.cm.cn.cp.cr.ct",        ".dj.dr.dz.fl.fr.gl.gr",
    ".jb.jd.jg.jm.jv.kl.kr.ml.mr.pl.pr",     ".sf.sk.sl.sm.sn.sp.sr.st",
    ".tc.tr.ts.vl.vr.xl.xr.zb.zd.zg.zm.zv.",
};

constexpr void AddPair(std::array<std::uint64_t, 1024>& set, char a, char b) {
  const unsigned bit = static_cast<unsigned char>(a) * 256U + static_cast<unsigned char>(b);
  set[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

constexpr std::uint32_t PackTriple(char a, char b, char c) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 | static_cast<unsigned char>(c);
}

// A probe ".xy." or ".xyz." is found exactly where a full stop stands at
// both ends of the span, whatever lies between; so collecting every such
// span gives the same answers as searching, seams and odd bytes included.
constexpr void CollectEntries(const ClusterText& text, std::array<std::uint64_t, 1024>& pairs,
                              ClusterProbeSets* triples) {
  const std::string_view t = text.view();
  for (std::size_t i = 0; i + 3 < t.size(); ++i) {
    if (t[i] != '.') continue;
    if (t[i + 3] == '.') AddPair(pairs, t[i + 1], t[i + 2]);
    if (triples != nullptr && i + 4 < t.size() && t[i + 4] == '.') {
      triples->ForbiddenTriples[static_cast<std::size_t>(triples->ForbiddenTripleCount++)] =
          PackTriple(t[i + 1], t[i + 2], t[i + 3]);
      const auto first = static_cast<unsigned char>(t[i + 1]);
      triples->TripleFirstBytes[first / 64U] |= std::uint64_t{1} << (first % 64U);
    }
  }
}

bool HoldsEntry(const ClusterText& text, std::string_view cluster) {
  Text255 probe = ".";
  probe.Append(cluster);
  probe.Append('.');
  return text.view().find(probe.view()) != std::string_view::npos;
}

// The texts as InitClusterTables stores them.
constexpr ClusterText ImpermissibleText(int t) {
  ClusterText text;
  text.Append(ImpermissibleLiterals[t - 1][0]);
  text.Append(ImpermissibleLiterals[t - 1][1]);
  return text;
}

constexpr ClusterText InitialsText() {
  ClusterText text;
  for (std::string_view literal : InitialLiterals) text.Append(literal);
  return text;
}

// Every probe the texts hold, read off them as the program is compiled.
constexpr ClusterProbeSets StandardProbes = [] {
  ClusterProbeSets sets;
  for (int t = 1; t <= 5; ++t) CollectEntries(ImpermissibleText(t), sets.ForbiddenPairs, &sets);
  CollectEntries(InitialsText(), sets.InitialPairs, nullptr);
  return sets;
}();

}  // namespace

void InitClusterTables(ClusterTables& tables) {
  for (int t = 1; t <= 5; ++t)
    tables.ImpermissibleClusters[static_cast<std::size_t>(t)] = ImpermissibleText(t);
  tables.PermissibleInitials = InitialsText();
  tables.ProbeSets = &StandardProbes;
}

bool InTripleSet(const ClusterProbeSets& sets, char a, char b, char c) {
  // Most probes begin with a byte that begins no triple.
  const auto first = static_cast<unsigned char>(a);
  if (((sets.TripleFirstBytes[first / 64U] >> (first % 64U)) & 1U) == 0) return false;
  const std::uint32_t key = PackTriple(a, b, c);
  for (int k = 0; k < sets.ForbiddenTripleCount; ++k) {
    if (sets.ForbiddenTriples[static_cast<std::size_t>(k)] == key) return true;
  }
  return false;
}

bool ClusterForbidden(const ClusterTables& tables, std::string_view cluster) {
  if (cluster.size() == 2) return InPairSet(tables.Probes().ForbiddenPairs, cluster[0], cluster[1]);
  if (cluster.size() == 3) return InTripleSet(tables.Probes(), cluster[0], cluster[1], cluster[2]);
  for (const ClusterText& text : tables.ImpermissibleClusters) {
    if (HoldsEntry(text, cluster)) return true;
  }
  return false;
}

bool IsPermissibleInitial(const ClusterTables& tables, std::string_view pair) {
  if (pair.size() == 2) return InPairSet(tables.Probes().InitialPairs, pair[0], pair[1]);
  return HoldsEntry(tables.PermissibleInitials, pair);
}

}  // namespace kv
