// Just enough of Foundation for the generated classes to be checked under the
// modern runtime's rules (ARC, automatic synthesis): GNUstep's own headers do
// not parse with -fobjc-arc. Only what the generated code sends or names is
// declared, so a template that starts using anything else fails the check.
#include <stdint.h>

typedef signed char BOOL;
typedef long NSInteger;
typedef unsigned long NSUInteger;

// As Apple's objc.h defines them outside C++.
#define nil ((void*)0)
#define Nil ((void*)0)
#define NULL ((void*)0)
#define NS_ASSUME_NONNULL_BEGIN _Pragma("clang assume_nonnull begin")
#define NS_ASSUME_NONNULL_END _Pragma("clang assume_nonnull end")

@interface NSObject
+ (instancetype)alloc;
+ (Class)class;
- (instancetype)init;
- (BOOL)isKindOfClass:(Class)aClass;
@end

@interface NSString : NSObject
@end

@interface NSMutableString : NSString
+ (instancetype)stringWithString:(NSString*)string;
@end

@interface NSNull : NSObject
+ (NSNull*)null;
@end

@interface NSNumber : NSObject
- (char)charValue;
- (unsigned char)unsignedCharValue;
- (short)shortValue;
- (unsigned short)unsignedShortValue;
- (int)intValue;
- (unsigned int)unsignedIntValue;
- (long)longValue;
- (unsigned long)unsignedLongValue;
- (long long)longLongValue;
- (unsigned long long)unsignedLongLongValue;
- (float)floatValue;
- (double)doubleValue;
- (NSInteger)integerValue;
- (NSUInteger)unsignedIntegerValue;
- (BOOL)boolValue;
@end

// The for-in loop over an array of objects needs the enumeration protocol.
typedef struct {
    unsigned long state;
    __unsafe_unretained id* itemsPtr;
    unsigned long* mutationsPtr;
    unsigned long extra[5];
} NSFastEnumerationState;

@protocol NSFastEnumeration
- (NSUInteger)countByEnumeratingWithState:(NSFastEnumerationState*)state
                                  objects:(__unsafe_unretained id[])buffer
                                    count:(NSUInteger)len;
@end

// Generic as Foundation declares them, so that a modern header's
// NSArray<NSString *> * and NSDictionary<NSString *, id> * are checked.
@interface NSArray<__covariant ObjectType> : NSObject <NSFastEnumeration>
- (NSUInteger)count;
@end

@interface NSMutableArray<ObjectType> : NSArray<ObjectType>
+ (instancetype)arrayWithCapacity:(NSUInteger)numItems;
+ (instancetype)arrayWithArray:(NSArray<ObjectType>*)array;
- (void)addObject:(ObjectType)anObject;
@end

@interface NSDictionary<__covariant KeyType, __covariant ObjectType> : NSObject
+ (instancetype)dictionaryWithObject:(ObjectType)object forKey:(KeyType)key;
- (ObjectType)objectForKey:(KeyType)aKey;
@end

@interface NSMutableDictionary<KeyType, ObjectType> : NSDictionary<KeyType, ObjectType>
+ (instancetype)dictionary;
+ (instancetype)dictionaryWithDictionary:(NSDictionary<KeyType, ObjectType>*)dict;
- (void)setObject:(ObjectType)object forKey:(KeyType)key;
@end

// What the write-back to dictionaries and JSON data sends.
@interface NSNumber (Boxing)
+ (NSNumber*)numberWithBool:(BOOL)value;
+ (NSNumber*)numberWithInt:(int)value;
+ (NSNumber*)numberWithUnsignedInt:(unsigned int)value;
+ (NSNumber*)numberWithLong:(long)value;
+ (NSNumber*)numberWithUnsignedLong:(unsigned long)value;
+ (NSNumber*)numberWithLongLong:(long long)value;
+ (NSNumber*)numberWithUnsignedLongLong:(unsigned long long)value;
+ (NSNumber*)numberWithFloat:(float)value;
+ (NSNumber*)numberWithDouble:(double)value;
+ (NSNumber*)numberWithInteger:(NSInteger)value;
+ (NSNumber*)numberWithUnsignedInteger:(NSUInteger)value;
@end

@interface NSData : NSObject
@end

extern NSString* const NSLocalizedDescriptionKey;

@interface NSError : NSObject
+ (instancetype)errorWithDomain:(NSString*)domain code:(NSInteger)code userInfo:(NSDictionary*)dict;
@end

@interface NSJSONSerialization : NSObject
+ (id)JSONObjectWithData:(NSData*)data options:(NSUInteger)opt error:(NSError**)error;
+ (NSData*)dataWithJSONObject:(id)obj options:(NSUInteger)opt error:(NSError**)error;
+ (BOOL)isValidJSONObject:(id)obj;
@end
