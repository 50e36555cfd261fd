#include "tables.h"

#include "cells.h"

namespace velo {

const char* const StatusNames[] = {
    "\xC0\xCF\xB9\xDD",  // 0 일반
    "\xC0\xE7\xBE\xDF",  // 1 재야
    "\xB9\xCC\xB9\xDF\xB0\xDF",  // 2 미발견
    "\xB4\xEB\xB1\xE2",  // 3 대기
    "\xC6\xF7\xB7\xCE",  // 4 포로
    "\xBB\xE7\xB8\xC1",  // 5 사망
    "\xBC\xF6\xBB\xF6",  // 6 수색
};
const char* const PlaceNames[] = {
    "\xBE\xE7\xC6\xF2",  // 0 양평
    "\xBA\xCF\xC6\xF2",  // 1 북평
    "\xB0\xE8",  // 2 계
    "\xB3\xB2\xC7\xC7",  // 3 남피
    "\xBE\xF7",  // 4 업
    "\xC6\xF2\xBF\xF8",  // 5 평원
    "\xBA\xCF\xC7\xD8",  // 6 북해
    "\xC1\xF8\xBE\xE7",  // 7 진양
    "\xC7\xCF\xBA\xF1",  // 8 하비
    "\xBC\xD2\xC6\xD0",  // 9 소패
    "\xBA\xB9\xBE\xE7",  // 10 복양
    "\xC1\xF8\xC0\xAF",  // 11 진유
    "\xC7\xE3\xC3\xA2",  // 12 허창
    "\xC3\xCA",  // 13 초
    "\xBF\xA9\xB3\xB2",  // 14 여남
    "\xC7\xCF\xB3\xBB",  // 15 하내
    "\xB3\xAB\xBE\xE7",  // 16 낙양
    "\xC0\xE5\xBE\xC8",  // 17 장안
    "\xC3\xB5\xBC\xF6",  // 18 천수
    "\xBE\xC8\xC1\xA4",  // 19 안정
    "\xBC\xAD\xB7\xAE",  // 20 서량
    "\xB9\xAB\xB5\xB5",  // 21 무도
    "\xC7\xD1\xC1\xDF",  // 22 한중
    "\xC0\xDA\xB5\xBF",  // 23 자동
    "\xBC\xBA\xB5\xB5",  // 24 성도
    "\xB0\xAD\xC1\xD6",  // 25 강주
    "\xBF\xB5\xBE\xC8",  // 26 영안
    "\xB0\xC7\xB3\xE7",  // 27 건녕
    "\xBF\xCF",  // 28 완
    "\xBD\xC5\xBE\xDF",  // 29 신야
    "\xBE\xE7\xBE\xE7",  // 30 양양
    "\xB0\xAD\xB8\xAA",  // 31 강릉
    "\xC0\xE5\xBB\xE7",  // 32 장사
    "\xBF\xB5\xB8\xAA",  // 33 영릉
    "\xB9\xAB\xB8\xAA",  // 34 무릉
    "\xB0\xE8\xBE\xE7",  // 35 계양
    "\xB0\xAD\xC7\xCF",  // 36 강하
    "\xB0\xC7\xBE\xF7",  // 37 건업
    "\xBF\xC0",  // 38 오
    "\xC8\xB8\xB0\xE8",  // 39 회계
    "\xBC\xF6\xC3\xE1",  // 40 수춘
    "\xBF\xA9\xB0\xAD",  // 41 여강
    "\xBD\xC3\xBB\xF3",  // 42 시상
    "\xB3\xB2\xC7\xD8",  // 43 남해
    "\xB1\xB3\xC1\xF6",  // 44 교지
    "\xBF\xC0\xC8\xAF",  // 45 오환
    "\xC8\xE4\xB3\xEB",  // 46 흉노
    "\xB0\xAD",  // 47 강
    "\xBB\xEA\xBF\xF9",  // 48 산월
    "\xB3\xB2\xB8\xB8",  // 49 남만
    "\xC0\xFA",  // 50 저
};
const char* const DreamNames[] = {
    "\xBF\xD5\xC1\xC2",  // 0 왕좌
    "\xB4\xEB\xC0\xC7",  // 1 대의
    "\xC0\xE7\xB0\xA3",  // 2 재간
    "\xC6\xD0\xB1\xC7",  // 3 패권
    "\xC1\xA4\xBA\xB9",  // 4 정복
    "\xC3\xE2\xBC\xBC",  // 5 출세
    "\xC7\xD2\xB0\xC5",  // 6 할거
    "\xC0\xAF\xC1\xF6",  // 7 유지
    "\xBE\xC8\xC0\xFC",  // 8 안전
    "\xC0\xC7\xC7\xF9",  // 9 의협
    "\xC0\xBA\xB5\xD0",  // 10 은둔
};
const char* const GrowthTypeNames[] = {
    "\xB8\xB8\xBC\xBA",  // 0 만성
    "\xC0\xAF\xB8\xC1\xC1\xD6",  // 1 유망주
    "\xBA\xB8\xC5\xEB",  // 2 보통
    "\xC1\xB6\xBC\xF7",  // 3 조숙
};
const char* const AbilityNames[] = {
    "\xC5\xEB\xBC\xD6",  // 0 통솔
    "\xB9\xAB\xB7\xC2",  // 1 무력
    "\xC1\xF6\xB7\xC2",  // 2 지력
    "\xC1\xA4\xC4\xA1",  // 3 정치
    "\xB8\xC5\xB7\xC2",  // 4 매력
};
const char* const ColumnHeaders[] = {
    "\xBC\xBA    \xB8\xED",  // 0 성    명
    "\xC0\xDA",  // 1 자
    "\xB2\xDE",  // 2 꿈
    "\xBC\xD2\xC0\xE7",  // 3 소재
    "\xB3\xAA\xC0\xCC",  // 4 나이
    "\xB5\xEE\xC0\xE5\xBF\xAC\xB5\xB5",  // 5 등장연도
    "\xC5\xBA\xBB\xFD\xBF\xAC\xB5\xB5",  // 6 탄생연도
    "\xC7\xF6\xC0\xE7\xB4\xC9\xB7\xC2",  // 7 현재능력
    "\xC5\xEB\xBC\xD6",  // 8 통솔
    "\xB9\xAB\xB7\xC2",  // 9 무력
    "\xC1\xF6\xB7\xC2",  // 10 지력
    "\xC1\xA4\xC4\xA1",  // 11 정치
    "\xB8\xC5\xB7\xC2",  // 12 매력
    "\xC3\xD6\xB0\xED\xB4\xC9\xB7\xC2",  // 13 최고능력
    "\xC5\xEB\xBC\xD6",  // 14 통솔
    "\xB9\xAB\xB7\xC2",  // 15 무력
    "\xC1\xF6\xB7\xC2",  // 16 지력
    "\xC1\xA4\xC4\xA1",  // 17 정치
    "\xB8\xC5\xB7\xC2",  // 18 매력
    "\xBE\xDF\xB8\xC1",  // 19 야망
    "\xC0\xC7\xB8\xAE",  // 20 의리
    "\xBF\xEB\xB8\xCD",  // 21 용맹
    "\xB3\xC3\xC1\xA4",  // 22 냉정
    "\xBC\xBA\xC0\xE5\xC0\xAF\xC7\xFC",  // 23 성장유형
};
// clang-format on

namespace {

std::string Placeholder(int code) {
  std::string text = "?";
  text += std::to_string(code);
  return text;
}

template <int N>
std::string Lookup(const char* const (&table)[N], int code) {
  if (code < 0 || code >= N) return Placeholder(code);
  return table[code];
}

constexpr char kProdigy[] = "\xBD\xC5\xB5\xBF";  // 신동

}  // namespace

std::string StatusText(int code) { return Lookup(StatusNames, code); }
std::string PlaceText(int code) { return Lookup(PlaceNames, code); }
std::string DreamText(int code) { return Lookup(DreamNames, code); }

std::string GrowthTypeText(int officer, int growthType) {
  if (officer == PRODIGY_A || officer == PRODIGY_B) return kProdigy;
  return Lookup(GrowthTypeNames, growthType);
}

}  // namespace velo
